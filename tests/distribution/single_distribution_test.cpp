#include <gtest/gtest.h>

#include "distribution/distribution_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// The report's worked example: 2, 4, 4, 4, 5, 5, 7, 9, typed out of order.
const std::vector<std::string> kExample = {"5", "2", "9", "4", "7", "4", "5", "4"};
const testing::VariableSpec kAge = {"AGE", "Numeric", 5};

struct SingleReport : ::testing::Test {
  HeadlessProgram hp;
  void Load(const std::vector<std::string>& values) { testing::AddValues(hp.data(), kAge, values); }
};

TEST_F(SingleReport, MatchesTheLayout) {
  Load(kExample);
  auto records = hp.data().RecordTable;
  hp.Type("<esc>");
  SingleDistribution(hp.session(), hp.data(), 1);
  // Built from the layout table by placing each text at its row and column (see the report).
  EXPECT_TRUE(testing::MatchesGolden("distribution", "single_distribution.txt", hp.screen()));
  EXPECT_EQ(hp.data().RecordTable, records);
  for (std::int16_t r = 1; r <= 8; ++r)
    EXPECT_EQ(hp.data().RowOrder[r], r);
  EXPECT_EQ(hp.Beeps(), 0);
}

TEST_F(SingleReport, ReportMenu) {
  struct Case {
    const char* keys;
    std::size_t jobs;
  } cases[] = {
      {"<esc>", 0},
      {"<ret>", 0},                         // "Menu"
      {"<right><ret><ret>", 1},             // Print, then "Menu" highlighted again
      {"<right><ret><esc>", 1},             // Escape after Print prints nothing more
      {"<right><ret><up><ret>", 1},         // another named key shows the bar again
      {"<right><up><right><ret><ret>", 1},  // ...with "Menu" highlighted, not Print
      {"<right><ret><right><ret><esc>", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram run;
    testing::AddValues(run.data(), kAge, kExample);
    run.Type(c.keys);
    SingleDistribution(run.session(), run.data(), 1);
    EXPECT_EQ(run.terminal.KeysLeft(), 0U);
    ASSERT_EQ(run.printer.jobs.size(), c.jobs);
    if (c.jobs > 0) {
      // Screen row 4 goes to paper behind three blanks.
      EXPECT_NE(run.printer.jobs[0].bytes.find(
                    "               S i n g l e   D i s t r i b u t i o n   A n a l y s i s"),
                std::string::npos);
    }
  }
}

TEST_F(SingleReport, NoRecordsIsRefused) {
  Load({});
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"", "<ret>"}, noted);
  SingleDistribution(hp.session(), hp.data(), 1);
  EXPECT_EQ(hp.Beeps(), 1);
  EXPECT_EQ(testing::RowUtf8(noted.at(0), 3),
            "Error -- There are no records to analyze.  Press Return.");
  EXPECT_EQ(hp.Row(3), "");
  EXPECT_EQ(hp.Row(4), "");  // no report drawn, not even the busy box
  EXPECT_EQ(hp.Row(13), "");
}

TEST_F(SingleReport, NoSpreadLeavesTheZMidpointsBlank) {
  Load({"5", "5", "5"});
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"", "<esc>"}, noted);
  SingleDistribution(hp.session(), hp.data(), 1);
  EXPECT_EQ(testing::RowUtf8(noted.at(0), 3), "Standard deviation is 0: no z midpoints.");
  // Columns 30 to 37 (z) stay blank; the raw midpoint, 5 in every class as the range is 0,
  // starts in column 39; all three values count in class 1.
  EXPECT_EQ(testing::RowUtf8(noted.at(0), 10),
            PaddedRight("       n:   3", 38) + "5.0000000     3  ***");
  EXPECT_EQ(testing::RowUtf8(noted.at(0), 19), std::string(38, ' ') + "5.0000000     0");
  EXPECT_EQ(hp.Row(3), "");  // the note goes with the report
  EXPECT_EQ(hp.Beeps(), 0);
}

TEST_F(SingleReport, RangeRoundingNoiseKeepsThePictureNarrow) {
  // 168.3 - 148.1 is 20.200000000000017 in binary; read as the 20.2 it stands for, its text
  // " 20.2" is shorter than " 168.3", so the picture comes from 168.3: "###.#####-".
  Load({"168.3", "148.1"});
  hp.Type("<esc>");
  SingleDistribution(hp.session(), hp.data(), 1);
  EXPECT_EQ(hp.Row(16).substr(0, 20), " Highest: 168.30000 ");
  EXPECT_EQ(hp.Row(18).substr(0, 20), "   Range:  20.20000 ");
  // Class 1: midpoint 148.1 + 20.2 / 20 = 149.11 in its ten columns from 39, the count from 51.
  EXPECT_EQ(hp.Row(10).substr(38), "149.11000     1  *");
}

TEST_F(SingleReport, ValuesBelowOneHaveNoIntegerDigit) {
  // Highest .5 and range .3 have texts of equal length, so the picture comes from .3.
  Load({".2", ".5"});
  hp.Type("<esc>");
  SingleDistribution(hp.session(), hp.data(), 1);
  EXPECT_EQ(hp.Row(11).substr(0, 19), "    Mean: .35000000");
  EXPECT_EQ(hp.Row(18).substr(0, 19), "   Range: .30000000");
}

}  // namespace
}  // namespace tabulor
