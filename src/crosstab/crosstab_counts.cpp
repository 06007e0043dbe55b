#include "crosstab/crosstab_counts.hpp"

#include <string_view>
#include <vector>

#include "records/field_access.hpp"
#include "records/variable_values.hpp"
#include "stats/contingency_table.hpp"
#include "text/number_text.hpp"

namespace tabulor {

namespace {

// The category number of each record of v among labels[1..count]; 0 for a record that matches
// none.
std::vector<std::int16_t> CategoryOfEachRecord(
    const DataSet& data, std::int16_t v, const std::array<std::string, kMaxGroups + 1>& labels,
    std::int16_t count) {
  std::vector<std::int16_t> categories(static_cast<std::size_t>(data.RecordCount), 0);
  if (IsNumeric(data, v)) {
    std::array<double, kMaxGroups + 1> numbers{};
    for (std::int16_t k = 1; k <= count; ++k)
      numbers[k] = TextToNumber(labels[k]);
    const std::vector<double> values = ValuesOf(data, v);
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (std::int16_t k = 1; k <= count; ++k) {
        if (numbers[k] == values[i]) {
          categories[i] = k;
          break;
        }
      }
    }
    return categories;
  }
  // A label is a field of v padded to kGroupLabelWidth, and all fields of v have one width: a
  // field matches a label where it equals the label's first columns, so no padded copy is made.
  const auto start = static_cast<std::size_t>(data.VarStart[v] - 1);
  const auto width = static_cast<std::size_t>(data.VarWidth[v]);
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const std::string_view field = std::string_view(data.RecordTable[r]).substr(start, width);
    for (std::int16_t k = 1; k <= count; ++k) {
      if (std::string_view(labels[k]).substr(0, width) == field) {
        categories[static_cast<std::size_t>(r - 1)] = k;
        break;
      }
    }
  }
  return categories;
}

}  // namespace

void CountCrosstab(CrosstabFigures& f, const DataSet& data, std::int16_t x, std::int16_t y) {
  const CountTable observed =
      CountCategoryPairs(CategoryOfEachRecord(data, x, f.CrossXLabel, f.CrossXCount),
                         CategoryOfEachRecord(data, y, f.CrossYLabel, f.CrossYCount));

  const ContingencyFigures figures = ChiSquareOfCounts(observed, f.CrossXCount, f.CrossYCount);
  f.CrossObserved = observed;
  f.CrossExpected = figures.expected;
  f.CrossRowTotal = figures.rowTotal;
  f.CrossColumnTotal = figures.columnTotal;
  f.CrossGrandTotal = figures.grandTotal;
  f.CrossDf = figures.df;
  f.ChiSquare = figures.chiSquare;
}

}  // namespace tabulor
