/*
 * Times an analysis of variance and a cross tabulation, each over the same 200 records. The
 * program and its data are built once per benchmark, outside the timed loop, so a pass covers only
 * queuing one key and running the command. After the loop the group or category counts are
 * checked, and a mismatch reports an error instead of a time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "anova/analysis_of_variance.hpp"
#include "anova/anova_figures.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "platform/posix_file_store.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "tables/load_stat_tables.hpp"

namespace tabulor {
namespace {

// 200 records in an order both sorts must work on: G and X have 10 values, Y has 10 values,
// V is a number.
void MakeData(testing::HeadlessProgram& hp) {
  PosixFileStore files;
  LoadStatTables(hp.program.tables, files, {TABULOR_SOURCE_DIR "/data"});
  testing::AddVariable(hp.data(), "G", "String", 2);
  testing::AddVariable(hp.data(), "V", "Numeric", 6);
  testing::AddVariable(hp.data(), "Y", "String", 2);
  // G and Y both follow r % 10, so each G value meets just one Y value: record 1 gives G7, 37, Y3,
  // and only 10 of the 100 crosstab cells are filled, with 20 records each.
  for (int r = 1; r <= 200; ++r) {
    testing::AddRecord(hp.data(), {"G" + std::to_string(r * 7 % 10), std::to_string(r * 37 % 101),
                                   "Y" + std::to_string(r * 3 % 10)});
  }
}

// From the call to the drawn report, whose menu the script then leaves.
void BM_AnalysisOfVariance200Records10Groups(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
  }
  if (AnalysisOfVarianceFiguresOf(hp.data(), hp.program.tables, 1, 2).groups.NumberOfGroups != 10) {
    state.SkipWithError("expected 10 groups");
  }
}
BENCHMARK(BM_AnalysisOfVariance200Records10Groups)->Unit(benchmark::kMicrosecond);

void BM_CrossTabulation10x10Over200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 3);
  }
  // Left by the last pass; nothing is computed again for the check.
  const CrosstabFigures& figures = hp.program.crosstab.figures;
  if (figures.CrossXCount != 10 || figures.CrossYCount != 10) {
    state.SkipWithError("expected 10 x 10 categories");
  }
}
BENCHMARK(BM_CrossTabulation10x10Over200Records)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabulor
