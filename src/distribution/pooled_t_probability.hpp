#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/stat_tables.hpp"

namespace tabulor {

// The paired report's t test: t, its d.f., the probability texts from the t table, which the
// page shows, and the exact probabilities, which the figures as data hold beside them.
struct PooledTTestResult {
  std::optional<double> t;         // empty without d.f. or without pooled variance
  std::optional<std::int16_t> df;  // empty when each group has one record
  std::string oneTailText;         // empty whenever t is
  std::string twoTailText;
  std::optional<double> oneTailP;  // empty whenever t is
  std::optional<double> twoTailP;
};

// Student's t for the difference of two means with pooled variance (PooledT) and its
// probability texts from the t table; sX and sY are the groups' sums of squared deviations.
// nx and ny are at least 1.
PooledTTestResult PooledTTest(const StatTables& tables, double meanX, double meanY, double sX,
                              double sY, std::int16_t nx, std::int16_t ny);

}  // namespace tabulor
