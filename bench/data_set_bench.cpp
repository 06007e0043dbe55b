#include <benchmark/benchmark.h>

#include <string>

#include "dataset/data_set_commands.hpp"
#include "records/data_set_file.hpp"
#include "records/record_ordering.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

// 200 records whose first key has two values, so that most compares go on to the second key,
// and whose second key has 30 values, so that many go on to the third.
void MakePeople(DataSet& data) {
  testing::AddVariable(data, "SEX", "String", 1);
  testing::AddVariable(data, "AGE", "Numeric", 3);
  testing::AddVariable(data, "NAME", "String", 8);
  for (int r = 1; r <= 200; ++r) {
    testing::AddRecord(data, {r * 7 % 2 ? "M" : "F", std::to_string(18 + r * 37 % 30),
                              "N" + std::to_string(r * 53 % 199)});
  }
}

// The fixed 199 passes of 199 compares, on the keys SEX, AGE and NAME.
void BM_SortRecords200RecordsThreeKeys(benchmark::State& state) {
  DataSet unsorted;
  MakePeople(unsorted);
  unsorted.SortKeyList = {0, 1, 2, 3};
  for (auto _ : state) {
    DataSet data = unsorted;
    SortRecords(data, 1, data.RecordCount);
    benchmark::DoNotOptimize(data.RecordTable[1]);
  }
}
BENCHMARK(BM_SortRecords200RecordsThreeKeys)->Unit(benchmark::kMicrosecond);

// The bytes of a 200-record file written, read back, checked and taken over.
void BM_DataSetFileRoundTrip200Records(benchmark::State& state) {
  DataSet data;
  MakePeople(data);
  MemoryFileStore files;
  for (auto _ : state) {
    files.ReplaceWhole("PEOPLE", FormatDataSetFile(data));
    DataSetFileCheck check = CheckDataSetFile(*files.ReadWhole("PEOPLE"));
    DataSet loaded;
    TakeDataSetFile(check.file, loaded);
    benchmark::DoNotOptimize(loaded.RecordCount);
  }
}
BENCHMARK(BM_DataSetFileRoundTrip200Records)->Unit(benchmark::kMicrosecond);

// The Save and Load commands as the user runs them, prompts and grid included.
void BM_SaveThenLoadCommands200Records(benchmark::State& state) {
  testing::HeadlessProgram hp;
  MakePeople(hp.data());
  for (auto _ : state) {
    hp.data().DataChanged = true;
    hp.Type("PEOPLE<ret>");
    SaveDataSet(hp.program.session, hp.program.data, hp.program.editor);
    hp.Type("PEOPLE<ret>");
    LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
  }
  if (hp.data().RecordCount != 200) state.SkipWithError("expected 200 records back");
}
BENCHMARK(BM_SaveThenLoadCommands200Records)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabulor
