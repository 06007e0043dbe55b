#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/program.hpp"

namespace tabulor {

// Fills program.anova.groups from records already ordered by g; ErrorFlag "Yes" on too many
// groups (message shown, records restored).
void BuildAnovaGroups(Program& program, std::int16_t g, std::int16_t v);

}  // namespace tabulor
