#pragma once

#include <array>
#include <cstdint>

#include "correlation/correlation_state.hpp"
#include "records/data_set.hpp"
#include "stats/statistics_library.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Every figure of the detail report into state.detail, and the scatter plot into state.plot.
// Needs at least two records; the report refuses fewer.
void ComputeCorrelationDetail(const DataSet& data, StatTables& tables, CorrelationState& state,
                              std::int16_t x, std::int16_t y, bool pearson);

// The normal factors of the 99, 95, 90 and 80 percent bands, held in single precision.
inline constexpr std::array<float, 5> kConfidenceFactors{0.0f, 2.57f, 1.96f, 1.64f, 1.28f};

struct Prediction {
  double xPrime = 0;
  double yPrime = 0;
  std::array<Bounds, 5> bands{};  // [1..4] in the order of kConfidenceFactors
  // upper - lower of each band; where Y' is so large that the bounds keep fewer decimals than
  // the range shows, the width 2 z StdErr itself.
  std::array<double, 5> range{};
};
Prediction PredictY(const CorrelationDetailResults& detail, double xPrime);

}  // namespace tabulor
