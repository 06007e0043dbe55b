/*
 * Builds the correlation lists, one variable against the others or all pairs, from the records.
 * Each numeric variable is read once into ValueColumns, and EntryOfPair then combines two columns
 * already read, so the cost per variable is not paid again for each pair. The entries are
 * collected in full, ordered by strength and only then cut to the size of the list; cutting
 * earlier could lose a strong pair.
 */
#include "correlation/correlation_list_building.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "correlation/correlation_reasons.hpp"
#include "records/variable_values.hpp"
#include "stats/pair_statistics.hpp"

namespace tabulor {

namespace {

// Every variable a list reads: its values, read from the records once, and what its pairs take
// from it alone (mean, deviation, extremes, ranks), formed once for all its pairs.
struct ValueColumns {
  explicit ValueColumns(bool pearson_) : pearson(pearson_) {}
  // Goes to ColumnOfPair and to StatisticsOfPair alike, so that columns and pairs are made by the
  // same method.
  bool pearson;
  std::array<std::vector<double>, kMaxVariables + 2> values;
  std::array<PairColumn, kMaxVariables + 2> columns;

  void Read(const DataSet& data, std::int16_t v) {
    auto slot = static_cast<std::size_t>(v);
    values[slot] = ValuesOf(data, v);
    columns[slot] = ColumnOfPair(values[slot], pearson);
  }
};

// Both variables must have been through Read, or their columns are still empty. Figures that are
// not shown stay 0 in the entry, so its flags must be looked at before its numbers.
CorrelationEntry EntryOfPair(const ValueColumns& read, std::int16_t x, std::int16_t y) {
  PairStatistics pair = StatisticsOfPair(read.columns[static_cast<std::size_t>(x)],
                                         read.columns[static_cast<std::size_t>(y)], read.pearson);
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

// -1 lies below every |r|, so a pair with r = 0 still comes before one without r.
double Strength(const CorrelationEntry& entry) {
  return entry.rShown ? std::fabs(entry.r) : -1;
}

bool IsNumeric(const DataSet& data, std::int16_t v) {
  return data.VarType[static_cast<std::size_t>(v)] == "Numeric";
}

// Expects the entries in their final order, because it keeps the first kCorrelationListSize of
// them. PairCount holds the number before the cut. Entry j - 1 goes to slot j, as the list counts
// from 1.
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
  // An r of 0.5, none, -0.9 and -0.5 come out as -0.9, 0.5, -0.5 and none: the sign does not
  // count, and the stable sort leaves 0.5 ahead of -0.5.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CorrelationEntry& a, const CorrelationEntry& b) {
                     return Strength(a) > Strength(b);
                   });
}

namespace {

// The figures before any pair: the refusal, or the names of the variables.
CorrelationListFigures Begin(const DataSet& data, bool pearson) {
  CorrelationListFigures figures;
  figures.refusal = CorrelationRefusal(data);
  figures.pearson = pearson;
  figures.n = data.RecordCount;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v)
    figures.names[static_cast<std::size_t>(v)] = data.VarName[static_cast<std::size_t>(v)];
  return figures;
}

// Takes the range from the column, so Read has to come first.
void NoteOneValue(CorrelationListFigures& figures, const ValueColumns& read, std::int16_t v) {
  const LowHigh& range = read.columns[static_cast<std::size_t>(v)].range;
  figures.oneValue[static_cast<std::size_t>(v)] = range.lowest == range.highest;
}

}  // namespace

CorrelationListFigures OneToAllFiguresOf(const DataSet& data, std::int16_t x, bool pearson) {
  CorrelationListFigures figures = Begin(data, pearson);
  if (!figures.refusal.empty()) return figures;
  figures.x = x;
  // On the heap, since it has room for the columns of the largest number of variables.
  auto columns = std::make_unique<ValueColumns>(pearson);
  // x is read ahead of the loop because each pair in it needs this column.
  columns->Read(data, x);
  NoteOneValue(figures, *columns, x);
  std::vector<CorrelationEntry> entries;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (IsNumeric(data, v) && v != x) {
      columns->Read(data, v);
      NoteOneValue(figures, *columns, v);
      entries.push_back(EntryOfPair(*columns, x, v));
    }
  }
  OrderByStrength(entries);
  StoreList(entries, figures.list);
  return figures;
}

CorrelationListFigures AllToAllFiguresOf(const DataSet& data, bool pearson) {
  CorrelationListFigures figures = Begin(data, pearson);
  if (!figures.refusal.empty()) return figures;
  auto columns = std::make_unique<ValueColumns>(pearson);
  // All columns are read before the first pair is formed, as a pair also needs the variable with
  // the higher number.
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (!IsNumeric(data, v)) continue;
    columns->Read(data, v);
    NoteOneValue(figures, *columns, v);
  }
  std::vector<CorrelationEntry> entries;
  std::array<std::array<bool, kMaxVariables + 2>, kMaxVariables + 2> listed{};  // [x][y]
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (!IsNumeric(data, v)) continue;
    for (std::int16_t w = 1; w <= data.VariableCount; ++w) {
      // With numeric variables 1, 2 and 3, v = 1 lists (1,2) and (1,3). At v = 2, w = 1 is passed
      // over because [1][2] is set, leaving (2,3), and v = 3 adds nothing: three pairs, the lower
      // number as x in each.
      if (listed[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)] || w == v ||
          !IsNumeric(data, w))
        continue;
      entries.push_back(EntryOfPair(*columns, v, w));
      listed[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] = true;
    }
  }
  OrderByStrength(entries);
  StoreList(entries, figures.list);
  return figures;
}

}  // namespace tabulor
