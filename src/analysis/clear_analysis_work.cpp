#include "analysis/analysis_menu.hpp"

namespace tabulor {

void ClearAnalysisWork(Program& program) {
  for (int i = 1; i <= 10; ++i) {
    program.crosstab.CrossXLabel[i].clear();
    program.crosstab.CrossYLabel[i].clear();
  }
  for (int i = 1; i <= 6; ++i)
    program.correlation.plot.PlotLines[i].clear();
}

}  // namespace tabulor
