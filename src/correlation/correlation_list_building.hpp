#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// Everything a list report shows, computed once, or its refusal.
struct CorrelationListFigures {
  std::string refusal;  // as row 3 says it, without "  Press Return."; "" when the report runs
  bool pearson = true;
  std::int16_t x = 0;  // the independent variable of one-to-all; 0 in all-to-all
  std::int16_t n = 0;  // the records
  std::array<std::string, kMaxVariables + 2> names;  // by variable, as stored
  // By variable: a numeric variable with the same value in every record (no r with any other).
  std::array<bool, kMaxVariables + 2> oneValue{};
  CorrelationList list;  // ListTop 0
};

// x against every other numeric variable, strongest first. Refused without two records.
CorrelationListFigures OneToAllFiguresOf(const DataSet& data, std::int16_t x, bool pearson);
// Every pair of numeric variables once, the lower-numbered as X, strongest first. When there are
// more pairs than the list holds, the strongest are kept and PairCount tells how many there were.
// Refused without two records.
CorrelationListFigures AllToAllFiguresOf(const DataSet& data, bool pearson);

}  // namespace tabulor
