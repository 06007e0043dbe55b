#include "crosstab/crosstab_counts.hpp"

#include <vector>

#include "records/field_access.hpp"
#include "records/variable_values.hpp"
#include "stats/contingency_table.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// The category number of each record of v among labels[1..count]; 0 for a record that matches
// none.
std::vector<std::int16_t> CategoryOfEachRecord(const DataSet& data, std::int16_t v,
                                               const std::array<std::string, 11>& labels,
                                               std::int16_t count) {
  std::vector<std::int16_t> categories(static_cast<std::size_t>(data.RecordCount), 0);
  if (IsNumeric(data, v)) {
    std::array<double, 11> numbers{};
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
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const std::string text = PaddedRight(FieldText(data, v, r), 10);
    for (std::int16_t k = 1; k <= count; ++k) {
      if (labels[k] == text) {
        categories[static_cast<std::size_t>(r - 1)] = k;
        break;
      }
    }
  }
  return categories;
}

}  // namespace

CrosstabFigures CountCrosstab(CrosstabState& s, const DataSet& data, std::int16_t x,
                              std::int16_t y) {
  const CountTable observed =
      CountCategoryPairs(CategoryOfEachRecord(data, x, s.CrossXLabel, s.CrossXCount),
                         CategoryOfEachRecord(data, y, s.CrossYLabel, s.CrossYCount));

  const ContingencyFigures figures = ChiSquareOfCounts(observed, s.CrossXCount, s.CrossYCount);
  s.CrossObserved = observed;
  s.CrossExpected = figures.expected;
  s.CrossRowTotal = figures.rowTotal;
  s.CrossColumnTotal = figures.columnTotal;
  s.CrossGrandTotal = figures.grandTotal;
  return {figures.df, figures.chiSquare};
}

}  // namespace tabulor
