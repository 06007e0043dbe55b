#include "crosstab/crosstab_counts.hpp"

#include <string>

#include "dataset/field_access.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

CrosstabFigures CountCrosstab(CrosstabState& s, const DataSet& data, std::int16_t x,
                              std::int16_t y) {
  for (auto& row : s.CrossObserved)
    row.fill(0);
  for (auto& row : s.CrossExpected)
    row.fill(0);
  s.CrossRowTotal.fill(0);
  s.CrossColumnTotal.fill(0);
  s.CrossGrandTotal = 0;

  CrosstabFigures f;
  f.df = static_cast<std::int16_t>((s.CrossXCount - 1) * (s.CrossYCount - 1));

  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    std::string xText = PaddedRight(FieldText(data, x, r), 10);
    std::string yText = PaddedRight(FieldText(data, y, r), 10);
    for (std::int16_t b = 1; b <= s.CrossXCount; ++b) {
      for (std::int16_t a = 1; a <= s.CrossYCount; ++a) {
        if (s.CrossXLabel[b] == xText && s.CrossYLabel[a] == yText) ++s.CrossObserved[a][b];
      }
    }
  }

  for (std::int16_t a = 1; a <= 10; ++a) {
    for (std::int16_t b = 1; b <= 10; ++b) {
      s.CrossRowTotal[a] = static_cast<std::int16_t>(s.CrossRowTotal[a] + s.CrossObserved[a][b]);
      s.CrossColumnTotal[b] =
          static_cast<std::int16_t>(s.CrossColumnTotal[b] + s.CrossObserved[a][b]);
    }
    s.CrossGrandTotal = static_cast<std::int16_t>(s.CrossGrandTotal + s.CrossRowTotal[a]);
  }

  // The product is exact; the division is single precision, widened afterwards.
  for (std::int16_t a = 1; a <= 10; ++a) {
    for (std::int16_t b = 1; b <= 10; ++b) {
      long product = static_cast<long>(s.CrossRowTotal[a]) * s.CrossColumnTotal[b];
      if (s.CrossGrandTotal == 0) continue;
      s.CrossExpected[a][b] =
          static_cast<double>(static_cast<float>(product) / static_cast<float>(s.CrossGrandTotal));
    }
  }

  for (std::int16_t a = 1; a <= s.CrossYCount; ++a) {
    for (std::int16_t b = 1; b <= s.CrossXCount; ++b) {
      double expected = s.CrossExpected[a][b];
      // Every existing category holds a record, so its expected counts are positive.
      if (expected <= 0) continue;
      double d = s.CrossObserved[a][b] - expected;
      f.chiSquare += d * d / expected;
    }
  }
  return f;
}

}  // namespace tabulor
