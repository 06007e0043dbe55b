/*
 * Times the correlation commands on one wide data set, with both Pearson and Spearman for the
 * all-to-all list. The screen versions need an escape key queued before each call, because the
 * call itself waits at the report's menu; the report versions take only the data and the
 * coefficient and return their result. Setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "correlation/correlation_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

// The widest data set: 37 numeric variables of width 1 over 200 records, 666 pairs.
void MakeData(testing::HeadlessProgram& hp) {
  for (int v = 1; v <= 37; ++v) {
    // One-character names in ASCII order, from '1' for v = 1 through ':' for v = 10 to 'U' for v =
    // 37, so none repeats.
    testing::AddVariable(hp.data(), std::string(1, static_cast<char>('0' + v)), "Numeric", 1);
  }
  for (int r = 1; r <= 200; ++r) {
    std::vector<std::string> fields;
    // The digit depends on v only through v % 10, so variables 1 and 11 are equal in every record.
    // Where v + 3 is a multiple of 10 the column is constant: variable 7 holds 9 throughout.
    for (int v = 1; v <= 37; ++v)
      fields.push_back(std::to_string((r * (v + 3) + v * v) % 10));
    testing::AddRecord(hp.data(), fields);
  }
}

// From the call to the drawn report, whose menu the script then leaves.
void BM_CorrelationAllToAll37Variables200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Pearson");
  }
  // Each pair counts once: 37 * 36 / 2 = 666.
  if (hp.program.correlation.list.PairCount != 666) state.SkipWithError("expected 666 pairs");
}
BENCHMARK(BM_CorrelationAllToAll37Variables200Records)->Unit(benchmark::kMillisecond);

// The same with Spearman's r, which ranks both variables of every pair.
void BM_CorrelationAllToAllSpearman37Variables200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    // With one-digit values, 200 records hold at most 10 distinct ones per variable, so the
    // ranking meets long ties.
    CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Spearman");
  }
  if (hp.program.correlation.list.PairCount != 666) state.SkipWithError("expected 666 pairs");
}
BENCHMARK(BM_CorrelationAllToAllSpearman37Variables200Records)->Unit(benchmark::kMillisecond);

// What `tabulor report` runs for the lists: figures, page and printout, with no screen.
void BM_CorrelationAllToAllReport37Variables200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    ReportResult result = CorrelationAllToAllReport(hp.data(), "Pearson");
    // Keeps the compiler from dropping a result that nothing reads.
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CorrelationAllToAllReport37Variables200Records)->Unit(benchmark::kMillisecond);

void BM_CorrelationAllToAllReportSpearman37Variables200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    ReportResult result = CorrelationAllToAllReport(hp.data(), "Spearman");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CorrelationAllToAllReportSpearman37Variables200Records)->Unit(benchmark::kMillisecond);

void BM_CorrelationDetail(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
  }
}
BENCHMARK(BM_CorrelationDetail)->Unit(benchmark::kMillisecond);

void BM_CorrelationOneToAll(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakeData(hp);
  for (auto _ : state) {
    hp.Type("<esc>");
    CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  }
}
BENCHMARK(BM_CorrelationOneToAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabulor
