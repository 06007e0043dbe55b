#include "distribution/t_test.hpp"

#include "stats/pooled_t.hpp"
#include "tables/t_probability.hpp"

namespace tabulor {

PooledTTestResult PooledTTest(StatTables& tables, double meanX, double meanY, double sX, double sY,
                              std::int16_t nx, std::int16_t ny) {
  PooledTFigures figures = PooledT(meanX, meanY, sX, sY, nx, ny);
  PooledTTestResult result{figures.t, figures.df, "", ""};
  if (!figures.t || !figures.df) return result;
  TProbabilityTexts texts = LookUpTProbability(tables, *figures.df, *figures.t);
  result.oneTailText = texts.oneTail;
  result.twoTailText = texts.twoTail;
  return result;
}

}  // namespace tabulor
