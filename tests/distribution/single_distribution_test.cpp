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

TEST_F(SingleReport, TheReasonForBlankFiguresOutlastsAPrintout) {
  Load({"5", "5", "5"});
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"<right><ret>", "<esc>"}, noted);
  SingleDistribution(hp.session(), hp.data(), 1);
  ASSERT_EQ(hp.printer.jobs.size(), 1U);
  EXPECT_EQ(testing::RowUtf8(noted.at(0), 3), "Standard deviation is 0: no z midpoints.");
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

// Data whose figures need more than the value picture of the sample, or whose squares leave
// double range. Checked by hand: 9999999999, -999999999, 5 have mean 9000000005 / 3, range
// 10999999998 and class 1 midpoint -999999999 + 1099999999.8 / 2 = -449999999.1 (shown
// 4.500E+08- where the count once covered its sign); 1E200, 3E200, 2E200 are 1, 3, 2 times
// 1E200: mean 2, sd 1, z midpoints -0.9 to 0.9 in steps of 0.2, the variance 1E400 beyond double
// range and blank with its reason.
TEST_F(SingleReport, FiguresThatNeedAnotherPicture) {
  struct Case {
    std::vector<std::string> values;
    const char* golden;
  } cases[] = {
      {{"9999999999", "-999999999", "5"}, "single_wide_values.txt"},
      {{"1E200", "3E200", "2E200"}, "single_large_values.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    HeadlessProgram run;
    testing::AddValues(run.data(), {"X", "Numeric", 10}, c.values);
    std::vector<Screen> noted;
    testing::PlayWithNotes(run, {"", "<esc>"}, noted);
    SingleDistribution(run.session(), run.data(), 1);
    EXPECT_TRUE(testing::MatchesGolden("distribution", c.golden, noted.at(0)));
  }
}

TEST_F(SingleReport, SumThatIsZeroToThePrecisionOfItsValuesShowsZero) {
  struct Case {
    std::vector<std::string> values;
    const char* sum;  // row 21
  } cases[] = {
      // The binary sum is -5.4E-20; the values have 4 decimals, so their sum is 0.
      {{"-0.0004", "0.0003", "-0.0001", "0.0002"}, "     Sum:  00000E+00"},
      // A sum within the precision of the values stays: .0001 is a unit of the 4th decimal.
      {{"-0.0004", "0.0003", "0.0002"}, "     Sum:  10000E-08"},
      {{"0.1", "0.2"}, "     Sum:  30000E-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    HeadlessProgram run;
    testing::AddValues(run.data(), {"X", "Numeric", 7}, c.values);
    run.Type("<esc>");
    SingleDistribution(run.session(), run.data(), 1);
    EXPECT_EQ(run.Row(21), c.sum);
  }
}

}  // namespace
}  // namespace tabulor
