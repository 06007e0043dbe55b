#include "correlation/correlation_list_building.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "records/variable_values.hpp"
#include "stats/pair_statistics.hpp"

namespace tabulor {

namespace {

// The values of every variable a list reads, each read from the records once for all its pairs.
using ValueColumns = std::array<std::vector<double>, kMaxVariables + 2>;

CorrelationEntry EntryOfPair(const ValueColumns& columns, std::int16_t x, std::int16_t y,
                             bool pearson) {
  PairStatistics pair = StatisticsOfPair(columns[static_cast<std::size_t>(x)],
                                         columns[static_cast<std::size_t>(y)], pearson);
  CorrelationEntry entry;
  entry.x = x;
  entry.y = y;
  entry.rShown = pair.rShown;
  entry.lineShown = pair.lineShown;
  if (pair.rShown) entry.r = pair.r;
  if (pair.lineShown) {
    entry.slope = pair.Slope;
    entry.intercept = pair.Intercept;
  }
  return entry;
}

double Strength(const CorrelationEntry& entry) {
  return entry.rShown ? std::fabs(entry.r) : -1;
}

bool IsNumeric(const DataSet& data, std::int16_t v) {
  return data.VarType[static_cast<std::size_t>(v)] == "Numeric";
}

void StoreList(const std::vector<CorrelationEntry>& entries, CorrelationList& list) {
  list = CorrelationList{};
  list.PairCount = static_cast<std::int16_t>(entries.size());
  list.CorrCount = std::min(list.PairCount, kCorrelationListSize);
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    const CorrelationEntry& entry = entries[static_cast<std::size_t>(j - 1)];
    auto slot = static_cast<std::size_t>(j);
    list.CorrX[slot] = entry.x;
    list.CorrY[slot] = entry.y;
    list.CorrR[slot] = entry.r;
    list.CorrSlope[slot] = entry.slope;
    list.CorrIntercept[slot] = entry.intercept;
    list.CorrRShown[slot] = entry.rShown;
    list.CorrLineShown[slot] = entry.lineShown;
  }
}

}  // namespace

void OrderByStrength(std::vector<CorrelationEntry>& entries) {
  // The exchange sort of neighbours keeps entries of equal strength in their order.
  const std::size_t count = entries.size();
  for (std::size_t pass = 1; pass < count; ++pass) {
    for (std::size_t j = 0; j + 1 < count; ++j) {
      if (Strength(entries[j]) < Strength(entries[j + 1])) std::swap(entries[j], entries[j + 1]);
    }
  }
}

void BuildOneToAllList(const DataSet& data, CorrelationList& list, std::int16_t x, bool pearson) {
  auto columns = std::make_unique<ValueColumns>();
  (*columns)[static_cast<std::size_t>(x)] = ValuesOf(data, x);
  std::vector<CorrelationEntry> entries;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (IsNumeric(data, v) && v != x) {
      (*columns)[static_cast<std::size_t>(v)] = ValuesOf(data, v);
      entries.push_back(EntryOfPair(*columns, x, v, pearson));
    }
  }
  OrderByStrength(entries);
  StoreList(entries, list);
}

void BuildAllToAllList(const DataSet& data, CorrelationList& list, bool pearson) {
  auto columns = std::make_unique<ValueColumns>();
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (IsNumeric(data, v)) (*columns)[static_cast<std::size_t>(v)] = ValuesOf(data, v);
  }
  std::vector<CorrelationEntry> entries;
  std::array<std::array<bool, kMaxVariables + 2>, kMaxVariables + 2> listed{};  // [x][y]
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (!IsNumeric(data, v)) continue;
    for (std::int16_t w = 1; w <= data.VariableCount; ++w) {
      if (listed[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)] || w == v ||
          !IsNumeric(data, w))
        continue;
      entries.push_back(EntryOfPair(*columns, v, w, pearson));
      listed[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] = true;
    }
  }
  OrderByStrength(entries);
  StoreList(entries, list);
}

}  // namespace tabulor
