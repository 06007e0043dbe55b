#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/program.hpp"

namespace tabulor {

// Fills program.anova.groups from records already ordered by g; ErrorFlag "Yes" on too many
// groups (message shown, records restored).
void BuildAnovaGroups(Program& program, std::int16_t g, std::int16_t v);

struct GroupLabels {
  std::array<std::string, 11> labels;  // each padded to 10 characters
  std::int16_t count = 0;
};
// The labels of the groups of g, from records already ordered by g; ErrorFlag as above.
GroupLabels BuildGroupLabels(Program& program, std::int16_t g);

}  // namespace tabulor
