#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "correlation/correlation_reports.hpp"
#include "correlation_fixtures.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/terminal.hpp"
#include "support/headless_program.hpp"
#include "tables/load_stat_tables.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::LineDiff;

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(TABULOR_SOURCE_DIR) + "/tests/correlation/golden/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void LoadShippedTables(HeadlessProgram& hp) {
  PosixFileStore files;
  LoadStatTables(hp.program.tables, files, {TABULOR_SOURCE_DIR "/data"});
  ASSERT_TRUE(hp.program.tables.tLoaded);
}

// Anscombe's set I as X1 and Y1, numeric fields of width 6.
void AnscombeData(HeadlessProgram& hp) {
  AddVariable(hp.data(), "X1", "Numeric", 6);
  AddVariable(hp.data(), "Y1", "Numeric", 6);
  for (std::size_t i = 0; i < testing::kAnscombeX.size(); ++i) {
    AddRecord(hp.data(), {testing::kAnscombeX[i], testing::kAnscombeY[i]});
  }
}

TEST(CorrelationDetailScreen, PearsonReportWithAPrediction) {
  HeadlessProgram hp;
  LoadShippedTables(hp);
  AnscombeData(hp);
  // Predict at the mean of X, then leave the prompt and the report.
  hp.Type("P<ret>9<ret><esc><esc>");
  CorrelationDetail(hp.program, 1, 2, "Pearson");
  const std::string actual = hp.Rows(1, 24);
  const std::string expected = Golden("detail_pearson_prediction.txt");
  EXPECT_EQ(actual, expected) << LineDiff(expected, actual);
  EXPECT_EQ(hp.Beeps(), 0);
}

}  // namespace
}  // namespace tabulor
