#pragma once

#include <cstdint>

#include "crosstab/crosstab_figures.hpp"

namespace tabulor {

// The last cross tabulation and how its screen stands.
struct CrosstabState {
  CrosstabFigures figures;
  // The scroll position: the categories shown start after these (0 or 5 and 0, 4 or 8).
  std::int16_t CrossColumnOffset = 0;
  std::int16_t CrossRowOffset = 0;
  std::int16_t CrosstabMenuIndex = 1;
  // The 132-column printout even for 5 X categories or fewer (tabulor report --wide).
  bool PrintWide = false;
};

}  // namespace tabulor
