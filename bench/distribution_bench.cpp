// The distribution reports from the variable's Return to the drawn report, over 200 records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "distribution/distribution_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

// A run with SCORE (Numeric) and G (String) in 200 records: scores spread over 0..100 in a
// scrambled order, groups A and B alternating.
struct BenchRun {
  testing::HeadlessProgram hp;
  Program& program = hp.program;
  HeadlessTerminal& terminal = hp.terminal;

  BenchRun() {
    testing::AddVariable(hp.data(), "SCORE", "Numeric", 6);
    testing::AddVariable(hp.data(), "G", "String", 1);
    for (int r = 1; r <= kMaxRecords; ++r) {
      testing::AddRecord(
          hp.data(), {std::to_string((r * 73) % 201 / 2.0).substr(0, 5), r % 2 == 0 ? "A" : "B"});
    }
  }
};

void BM_SingleDistribution(benchmark::State& state) {
  BenchRun run;
  for (auto _ : state) {
    run.terminal.Type("<esc>");
    SingleDistribution(run.program.session, run.program.data, 1);
    benchmark::DoNotOptimize(run.program.session.console.screen());
  }
}
BENCHMARK(BM_SingleDistribution)->Unit(benchmark::kMillisecond);

void BM_PairedDistribution(benchmark::State& state) {
  BenchRun run;
  for (auto _ : state) {
    run.terminal.Type("<esc>");
    PairedDistribution(run.program.session, run.program.data, run.program.tables, 2, 1, "A", "B");
    benchmark::DoNotOptimize(run.program.session.console.screen());
  }
}
BENCHMARK(BM_PairedDistribution)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabulor
