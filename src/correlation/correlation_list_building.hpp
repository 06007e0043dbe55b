#pragma once

#include <cstdint>
#include <vector>

#include "correlation/correlation_state.hpp"
#include "records/data_set.hpp"

namespace tabulor {

// One pair of a correlation list while the list is built.
struct CorrelationEntry {
  std::int16_t x = 0;
  std::int16_t y = 0;
  double r = 0;
  double slope = 0;
  double intercept = 0;
  bool rShown = false;
  bool lineShown = false;
};

// Strongest |r| first, entries of equal strength in their earlier order, entries without r last.
void OrderByStrength(std::vector<CorrelationEntry>& entries);

// x against every other numeric variable, strongest first. Needs at least two records.
void BuildOneToAllList(const DataSet& data, CorrelationList& list, std::int16_t x, bool pearson);
// Every pair of numeric variables once, the lower-numbered as X, strongest first. When there are
// more pairs than the list holds, the strongest are kept and PairCount tells how many there were.
void BuildAllToAllList(const DataSet& data, CorrelationList& list, bool pearson);

}  // namespace tabulor
