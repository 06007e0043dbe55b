#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tabulor {

// The last cross tabulation; the printout reads it. Counts are [Y category a][X category b].
struct CrosstabState {
  std::array<std::string, 11> CrossXLabel;
  std::array<std::string, 11> CrossYLabel;
  std::int16_t CrossXCount = 0;
  std::int16_t CrossYCount = 0;
  std::array<std::array<std::int16_t, 11>, 11> CrossObserved{};
  std::array<std::array<double, 11>, 11> CrossExpected{};
  std::array<std::int16_t, 11> CrossRowTotal{};
  std::array<std::int16_t, 11> CrossColumnTotal{};
  std::int16_t CrossGrandTotal = 0;
  std::string CrossPText;
  std::int16_t CrosstabMenuIndex = 1;
  // The 132-column printout even for 5 X categories or fewer (tabulor report --wide).
  bool PrintWide = false;
};

}  // namespace tabulor
