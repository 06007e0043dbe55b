// The cost of one keystroke, from the key's arrival to the next wait for a key, including the
// comparison of frames that decides what the terminal is sent. Each run first reaches the screen
// (not timed), then handles a train of keys that keep it showing; the time shown is per key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anova/analysis_of_variance.hpp"
#include "correlation/correlation_reports.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "dataset/data_set_commands.hpp"
#include "distribution/distribution_reports.hpp"
#include "platform/frame_diff.hpp"
#include "platform/key_notation.hpp"
#include "platform/posix_file_store.hpp"
#include "shell/menu_bar.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "tables/load_stat_tables.hpp"

namespace tabulor {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKeysPerRun = 200;

// 200 records of five numeric variables, two grouping texts with up to 10 values each, and 30
// more one-digit numeric variables (as many as a record's width allows), so that the lists have
// pages to go through (21 entries from A, 231 pairs).
constexpr int kMoreNumeric = 17;
void FillDataSet(testing::HeadlessProgram& hp) {
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (const char* name : names)
    testing::AddVariable(hp.data(), name, "Numeric", 6);
  testing::AddVariable(hp.data(), "G", "String", 2);
  testing::AddVariable(hp.data(), "H", "String", 2);
  for (int v = 1; v <= kMoreNumeric; ++v)
    testing::AddVariable(hp.data(), "N" + std::to_string(v), "Numeric", 1);
  for (int r = 1; r <= kMaxRecords; ++r) {
    std::vector<std::string> fields;
    for (int v = 1; v <= 5; ++v)
      fields.push_back(std::to_string((r * (31 + v * 7)) % 997 % 300));
    fields.push_back(std::to_string(r % 10));
    fields.push_back(std::to_string((r / 3) % 10));
    for (int v = 1; v <= kMoreNumeric; ++v)
      fields.push_back(std::to_string((r * (13 + v * 11)) % 991 % 10));
    testing::AddRecord(hp.data(), fields);
  }
  PosixFileStore disk;
  LoadStatTables(hp.program.tables, disk, {std::string(TABULOR_SOURCE_DIR) + "/data"});
}

// Runs command with `train` repeated kKeysPerRun times and then `leave`; times the train.
void TimeKeys(benchmark::State& state, std::string_view train, std::string_view leave,
              const std::function<void(Program&)>& command) {
  testing::HeadlessProgram hp;
  FillDataSet(hp);
  std::vector<std::string> keys;
  for (int i = 0; i < kKeysPerRun; ++i) {
    for (std::string& key : ParseKeys(train))
      keys.push_back(std::move(key));
  }
  const std::vector<std::string> ending = ParseKeys(leave);
  for (auto _ : state) {
    std::size_t next = 0;
    Screen shown = hp.screen();
    Clock::time_point started;
    Clock::time_point finished;
    std::size_t runs = 0;
    hp.terminal.SetKeySource([&](const Screen& screen) -> std::optional<std::string> {
      std::vector<CellRun> changed = ChangedRuns(shown, screen);
      runs += changed.size();
      shown = screen;
      if (next == 0) started = Clock::now();
      if (next < keys.size()) return keys[next++];
      if (next == keys.size()) finished = Clock::now();
      std::size_t tail = next++ - keys.size();
      if (tail < ending.size()) return ending[tail];
      return std::nullopt;
    });
    try {
      command(hp.program);
    } catch (const RunStopped&) {
    }
    benchmark::DoNotOptimize(runs);
    state.SetIterationTime(std::chrono::duration<double>(finished - started).count() /
                           static_cast<double>(keys.size()));
  }
}

void BM_KeyMainMenu(benchmark::State& state) {
  TimeKeys(state, "<right>", "<esc>", [](Program& program) {
    MenuBar(program.session, 1, 1, "Define Edit Save Load Sort Analyze Print Quit",
            program.MainMenuIndex);
  });
}

void BM_KeyGridEditor(benchmark::State& state) {
  // Down through the records and back up, so the grid scrolls on some of the keys.
  TimeKeys(state, "<down><down><down><up><up><up><right>", "<esc>",
           [](Program& p) { EditData(p.session, p.data, p.editor); });
}

void BM_KeySingleDistributionMenu(benchmark::State& state) {
  TimeKeys(state, "<right>", "<esc>", [](Program& p) { SingleDistribution(p.session, p.data, 1); });
}

void BM_KeyPairedDistributionMenu(benchmark::State& state) {
  TimeKeys(state, "<right>", "<esc>",
           [](Program& p) { PairedDistribution(p.session, p.data, p.tables, 6, 1, "1", "2"); });
}

void BM_KeyAnovaMenu(benchmark::State& state) {
  TimeKeys(state, "<right>", "<esc>",
           [](Program& p) { AnalysisOfVariance(p.session, p.data, p.tables, p.anova, 6, 1); });
}

void BM_KeyCorrelationDetailMenu(benchmark::State& state) {
  TimeKeys(state, "<right>", "<esc>", [](Program& p) {
    CorrelationDetail(p.session, p.data, p.tables, p.correlation, 1, 2, "Pearson");
  });
}

void BM_KeyOneToAllPaging(benchmark::State& state) {
  TimeKeys(state, "<down><up>", "<esc>",
           [](Program& p) { CorrelationOneToAll(p.session, p.data, p.correlation, 1, "Pearson"); });
}

void BM_KeyAllToAllPaging(benchmark::State& state) {
  TimeKeys(state, "<pgdn><pgup>", "<esc>",
           [](Program& p) { CorrelationAllToAll(p.session, p.data, p.correlation, "Pearson"); });
}

void BM_KeyCrosstabScrolling(benchmark::State& state) {
  TimeKeys(state, "<a-right><a-down><a-left><a-up>", "<esc>",
           [](Program& p) { CrossTabulation(p.session, p.data, p.tables, p.crosstab, 6, 7); });
}

BENCHMARK(BM_KeyMainMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyGridEditor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeySingleDistributionMenu)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyPairedDistributionMenu)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAnovaMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyCorrelationDetailMenu)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyOneToAllPaging)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAllToAllPaging)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyCrosstabScrolling)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabulor
