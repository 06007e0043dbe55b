#include "crosstab/crosstab_counts.hpp"

#include <string>

#include "dataset/field_access.hpp"
#include "stats/contingency_table.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

CrosstabFigures CountCrosstab(CrosstabState& s, const DataSet& data, std::int16_t x,
                              std::int16_t y) {
  CountTable observed{};
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    std::string xText = PaddedRight(FieldText(data, x, r), 10);
    std::string yText = PaddedRight(FieldText(data, y, r), 10);
    for (std::int16_t b = 1; b <= s.CrossXCount; ++b) {
      for (std::int16_t a = 1; a <= s.CrossYCount; ++a) {
        if (s.CrossXLabel[b] == xText && s.CrossYLabel[a] == yText) ++observed[a][b];
      }
    }
  }

  const ContingencyFigures figures = ChiSquareOfCounts(observed, s.CrossXCount, s.CrossYCount);
  s.CrossObserved = observed;
  s.CrossExpected = figures.expected;
  s.CrossRowTotal = figures.rowTotal;
  s.CrossColumnTotal = figures.columnTotal;
  s.CrossGrandTotal = figures.grandTotal;
  return {figures.df, figures.chiSquare};
}

}  // namespace tabulor
