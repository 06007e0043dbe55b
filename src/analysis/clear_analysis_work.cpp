#include "analysis/analysis_menu.hpp"

namespace tabulor {

void ClearAnalysisWork(CrosstabState& crosstab, CorrelationState& correlation) {
  for (int i = 1; i <= 10; ++i) {
    crosstab.figures.CrossXLabel[i].clear();
    crosstab.figures.CrossYLabel[i].clear();
  }
  for (int i = 1; i <= 6; ++i)
    correlation.plot.PlotLines[i].clear();
}

}  // namespace tabulor
