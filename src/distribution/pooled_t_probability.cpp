/*
 * Joins the t of PooledT to two readings of its probability, the texts of the table and the exact
 * values, both taken from the same t and degrees of freedom.
 */
#include "distribution/pooled_t_probability.hpp"

#include <cmath>

#include "stats/exact_p.hpp"
#include "stats/pooled_t.hpp"
#include "tables/t_probability.hpp"

namespace tabulor {

PooledTTestResult PooledTTest(const StatTables& tables, double meanX, double meanY, double sX,
                              double sY, std::int16_t nx, std::int16_t ny) {
  PooledTFigures figures = PooledT(meanX, meanY, sX, sY, nx, ny);
  PooledTTestResult result{figures.t, figures.df, "", "", std::nullopt, std::nullopt};
  // A missing t still passes on its d.f., which tells the two reasons for it apart.
  if (!figures.t || !figures.df) return result;
  TProbabilityTexts texts = LookUpTProbability(tables, *figures.df, *figures.t);
  result.oneTailText = texts.oneTail;
  result.twoTailText = texts.twoTail;
  const double twoTail = TwoTailTProbability(*figures.t, *figures.df);
  // A NaN leaves both exact values empty; the texts stand regardless.
  if (!std::isnan(twoTail)) {
    result.twoTailP = twoTail;
    result.oneTailP = OneTailTProbability(*figures.t, *figures.df);
  }
  return result;
}

}  // namespace tabulor
