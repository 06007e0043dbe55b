#pragma once

#include <cstdint>

namespace tabulor {

// The remembered items of the analysis menus.
struct AnalysisMenus {
  std::int16_t AnalysisIndex = 1;
  std::int16_t DistributionIndex = 1;
  std::int16_t CoefficientIndex = 1;
  std::int16_t DisplayIndex = 1;
};

}  // namespace tabulor
