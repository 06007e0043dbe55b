#include "correlation/correlation_list_building.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "correlation/correlation_reasons.hpp"
#include "records/variable_values.hpp"
#include "stats/pair_statistics.hpp"

namespace tabulor {

namespace {

// Every variable a list reads: its values, read from the records once, and what its pairs take
// from it alone (mean, deviation, extremes, ranks), formed once for all its pairs. A variable
// with fields that are not numbers keeps its fields instead, and each of its pairs is formed
// from the records where both are numbers.
struct ValueColumns {
  explicit ValueColumns(bool pearson_) : pearson(pearson_) {}
  bool pearson;
  std::array<std::vector<double>, kMaxVariables + 2> values;
  std::array<PairColumn, kMaxVariables + 2> columns;
  std::array<std::vector<std::optional<double>>, kMaxVariables + 2> fields;
  std::array<std::int16_t, kMaxVariables + 2> missing{};

  void Read(const DataSet& data, std::int16_t v) {
    auto slot = static_cast<std::size_t>(v);
    VariableNumbers numbers = NumbersOf(data, v);
    missing[slot] = numbers.leftOut;
    if (numbers.leftOut == 0) {
      values[slot] = std::move(numbers.values);
      columns[slot] = ColumnOfPair(values[slot], pearson);
    } else {
      fields[slot] = FieldNumbersOf(data, v);
    }
  }
  bool Complete(std::int16_t v) const { return missing[static_cast<std::size_t>(v)] == 0; }
  std::vector<std::optional<double>> Fields(std::int16_t v) const {
    auto slot = static_cast<std::size_t>(v);
    if (!Complete(v)) return fields[slot];
    return {values[slot].begin(), values[slot].end()};
  }
};

CorrelationEntry EntryOfPair(const ValueColumns& read, std::int16_t x, std::int16_t y,
                             std::int16_t records) {
  CorrelationEntry entry;
  entry.x = x;
  entry.y = y;
  PairStatistics pair;
  if (read.Complete(x) && read.Complete(y)) {
    entry.n = records;
    pair = StatisticsOfPair(read.columns[static_cast<std::size_t>(x)],
                            read.columns[static_cast<std::size_t>(y)], read.pearson);
  } else {
    const CompletePairs pairs = CompletePairsOf(read.Fields(x), read.Fields(y));
    entry.n = static_cast<std::int16_t>(pairs.x.size());
    if (entry.n < 2) return entry;
    pair = StatisticsOfPair(pairs.x, pairs.y, read.pearson);
  }
  entry.rShown = pair.rShown;
  entry.lineShown = pair.lineShown;
  entry.xOneValue = pair.MinX == pair.MaxX;
  entry.yOneValue = pair.MinY == pair.MaxY;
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

void StoreList(const std::vector<CorrelationEntry>& entries, CorrelationListFigures& figures) {
  CorrelationList& list = figures.list;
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
    list.CorrN[slot] = entry.n;
    figures.xOneValue[slot] = entry.xOneValue;
    figures.yOneValue[slot] = entry.yOneValue;
  }
}

}  // namespace

void OrderByStrength(std::vector<CorrelationEntry>& entries) {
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

// The fields of the variables read that were left out, in the order of the variables.
void NoteLeftOut(CorrelationListFigures& figures, const DataSet& data, const ValueColumns& read,
                 std::span<const std::int16_t> variables) {
  LeftOutFields leftOut;
  for (std::int16_t v : variables)
    leftOut.Add(v, read.missing[static_cast<std::size_t>(v)]);
  figures.leftOut = RecordsLeftOutOf(data, leftOut, kBlankOrNotANumber);
}

}  // namespace

CorrelationListFigures OneToAllFiguresOf(const DataSet& data, std::int16_t x, bool pearson) {
  CorrelationListFigures figures = Begin(data, pearson);
  if (!figures.refusal.empty()) return figures;
  figures.x = x;
  auto columns = std::make_unique<ValueColumns>(pearson);
  columns->Read(data, x);
  if (columns->missing[static_cast<std::size_t>(x)] == data.RecordCount) {
    figures.refusal = NoNumbersReason(data, x);
    return figures;
  }
  std::vector<std::int16_t> read = {x};
  std::vector<CorrelationEntry> entries;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (IsNumeric(data, v) && v != x) {
      columns->Read(data, v);
      read.push_back(v);
      entries.push_back(EntryOfPair(*columns, x, v, data.RecordCount));
    }
  }
  NoteLeftOut(figures, data, *columns, read);
  OrderByStrength(entries);
  StoreList(entries, figures);
  return figures;
}

CorrelationListFigures AllToAllFiguresOf(const DataSet& data, bool pearson) {
  CorrelationListFigures figures = Begin(data, pearson);
  if (!figures.refusal.empty()) return figures;
  auto columns = std::make_unique<ValueColumns>(pearson);
  std::vector<std::int16_t> read;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (!IsNumeric(data, v)) continue;
    columns->Read(data, v);
    read.push_back(v);
  }
  NoteLeftOut(figures, data, *columns, read);
  std::vector<CorrelationEntry> entries;
  std::array<std::array<bool, kMaxVariables + 2>, kMaxVariables + 2> listed{};  // [x][y]
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (!IsNumeric(data, v)) continue;
    for (std::int16_t w = 1; w <= data.VariableCount; ++w) {
      if (listed[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)] || w == v ||
          !IsNumeric(data, w))
        continue;
      entries.push_back(EntryOfPair(*columns, v, w, data.RecordCount));
      listed[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] = true;
    }
  }
  OrderByStrength(entries);
  StoreList(entries, figures);
  return figures;
}

}  // namespace tabulor
