#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "correlation/correlation_state.hpp"
#include "records/data_set.hpp"
#include "stats/statistics_library.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Everything the detail report shows, computed once: the figures of the pair and its plot, or
// the refusal.
struct CorrelationDetailFigures {
  std::string refusal;  // as row 3 says it, without "  Press Return."; "" when the report runs
  bool pearson = true;
  std::string xName, yName;  // as stored, centred in their width
  std::int16_t n = 0;        // the records
  CorrelationDetailResults detail;
  ScatterPlot plot;
};

// The figures of the pair (x, y) over all records: Pearson's r, or Spearman's when pearson is
// false. Refused without two records.
CorrelationDetailFigures CorrelationDetailFiguresOf(const DataSet& data, const StatTables& tables,
                                                    std::int16_t x, std::int16_t y, bool pearson);

// The normal factors of the 99, 95, 90 and 80 percent bands, held in single precision.
inline constexpr std::array<float, 5> kConfidenceFactors{0.0f, 2.57f, 1.96f, 1.64f, 1.28f};
inline constexpr std::array<int, 5> kConfidencePercents{0, 99, 95, 90, 80};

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
