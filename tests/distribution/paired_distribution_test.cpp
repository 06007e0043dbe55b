#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "distribution/distribution_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// A score and the group it belongs to.
using Record = std::pair<std::string, std::string>;

const testing::VariableSpec kScore = {"SCORE", "Numeric", 5};
const testing::VariableSpec kSex = {"SEX", "String", 3};

struct PairedReport : ::testing::Test {
  HeadlessProgram hp;
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(hp.program.tables)); }
  void Load(const std::vector<Record>& records) {
    testing::AddPairs(hp.data(), kScore, kSex, records);
  }
};

// Group M holds 1, 2, 3 and group F 4, 5, 6, interleaved so that the report must sort.
const std::vector<Record> kExample = {{"1", "M"}, {"4", "F"}, {"2", "M"},
                                      {"5", "F"}, {"3", "M"}, {"6", "F"}};

TEST_F(PairedReport, MatchesTheLayout) {
  Load(kExample);
  auto records = hp.data().RecordTable;
  hp.Type("<esc>");
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "M", "F");
  // Built from the layout table by placing each text at its row and column; the t texts are
  // the labels of data/T.Tbl for d.f. 4, where 2.776 < 3.674 < 3.747.
  EXPECT_TRUE(testing::MatchesGolden("distribution", "paired_distribution.txt", hp.screen()));
  EXPECT_EQ(hp.data().RecordTable, records);
  EXPECT_EQ(hp.Beeps(), 0);
}

TEST_F(PairedReport, SecondExample) {
  // 10, 12, 14, 16 against 11, 13: t = 1 / sqrt(22 * 0.75 / 4) = 0.4924 with 4 d.f.
  Load({{"10", "A"}, {"11", "B"}, {"12", "A"}, {"13", "B"}, {"14", "A"}, {"16", "A"}});
  hp.Type("<right><ret><esc>");
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "A", "B");
  EXPECT_EQ(hp.Row(8).substr(0, 29), "t Ratio:  0.492 ,    d.f.:  4");
  EXPECT_EQ(hp.Row(13).substr(0, 24), "       n:   4          2");
  EXPECT_EQ(hp.printer.jobs.size(), 1U);
}

TEST_F(PairedReport, RangeRoundingNoiseKeepsThePictureNarrow) {
  // Ranges 187.6 - 169.2 and 168.3 - 148.1 carry binary noise (18.400000000000006,
  // 20.200000000000017); read as 18.4 and 20.2 they lose to the highest values, and of " 187.6"
  // and " 168.3" (equal lengths) the y group's gives the picture "###.#####-".
  Load({{"169.2", "M"}, {"148.1", "F"}, {"187.6", "M"}, {"168.3", "F"}});
  hp.Type("<esc>");
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "M", "F");
  // Means (169.2 + 187.6) / 2 and (148.1 + 168.3) / 2 in the columns from 11 and 22.
  EXPECT_EQ(hp.Row(14).substr(0, 32), "    Mean: 178.40000  158.20000  ");
  // Class 1 midpoints 169.2 + 18.4 / 20 and 148.1 + 20.2 / 20, one record each, both bars.
  EXPECT_EQ(hp.Row(13).substr(34), "170.12000     1 149.11000     1  #");
}

TEST_F(PairedReport, RefusedWhenAGroupHasNoRecords) {
  struct Case {
    std::vector<Record> records;
    const char* x;
    const char* y;
    const char* message;
  } cases[] = {
      {kExample, "Z", "F", "Error -- No records for SEX = Z.  Press Return."},
      {kExample, "M", "", "Error -- No records for SEX = .  Press Return."},
      {{}, "M", "F", "Error -- There are no records to analyze.  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " / " << c.y);
    HeadlessProgram run;
    testing::AddPairs(run.data(), kScore, kSex, c.records);
    auto records = run.data().RecordTable;
    std::vector<Screen> noted;
    testing::PlayWithNotes(run, {"", "<ret>"}, noted);
    PairedDistribution(run.session(), run.data(), run.program.tables, 2, 1, c.x, c.y);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 3), c.message);
    EXPECT_EQ(run.Beeps(), 1);
    EXPECT_EQ(run.Row(3), "");
    EXPECT_EQ(run.data().RecordTable, records);
    for (std::int16_t r = 1; r <= run.data().RecordCount; ++r)
      EXPECT_EQ(run.data().RowOrder[r], r);
  }
}

TEST_F(PairedReport, NoTWithoutDegreesOfFreedomOrSpread) {
  struct Case {
    std::vector<Record> records;
    const char* row8;
    const char* note;
    const char* row13;
  } cases[] = {
      // One record a group: t, d.f. and the probability texts are left blank.
      {{{"3", "M"}, {"5", "F"}},
       "t Ratio:        ,    d.f.:   ,  (Two Tail)",
       "One record in each group: no degrees of freedom for t.",
       "       n:   1          1"},
      // No spread in either group: 2 d.f. but no t.
      {{{"3", "M"}, {"3", "M"}, {"5", "F"}, {"5", "F"}},
       "t Ratio:        ,    d.f.:  2,  (Two Tail)",
       "No spread within either group: t cannot be computed.",
       "       n:   2          2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    HeadlessProgram run;
    testing::AddPairs(run.data(), kScore, kSex, c.records);
    std::vector<Screen> noted;
    testing::PlayWithNotes(run, {"", "<esc>"}, noted);
    PairedDistribution(run.session(), run.data(), run.program.tables, 2, 1, "M", "F");
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 3), c.note);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 8), c.row8);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 9), std::string(31, ' ') + " (One Tail)");
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 13).substr(0, 24), c.row13);
    EXPECT_EQ(run.Row(3), "");
    EXPECT_EQ(run.Beeps(), 0);
  }
}

// Data whose figures need another picture than the sample's, or whose squares leave double
// range. By hand: x = -2.75, .25, -1.25 has mean and median -1.25 (once written "%1.25000000"
// into y's column, as the picture followed .25 and had no integer digit), sd 1.5; y = 1, 2, 4
// has mean 7/3 and sd sqrt(7/3); t = (-1.25 - 7/3) / sqrt((4.5 + 14/3) * (6/9) / 4) = -2.899.
// x = 1E200, 2E200 and y = 5E200, 6E200 are 1, 2 and 5, 6 times 1E200: t = -4 / sqrt(0.5) =
// -5.657 with 2 d.f. (once t = 0.000 from an overflowed pooled variance), sd 0.5 sqrt(2).
TEST_F(PairedReport, FiguresThatNeedAnotherPicture) {
  struct Case {
    std::vector<Record> records;
    const char* golden;
  } cases[] = {
      {{{"-2.75", "A"}, {".25", "A"}, {"-1.25", "A"}, {"1", "B"}, {"2", "B"}, {"4", "B"}},
       "paired_negative_lowest.txt"},
      {{{"1E200", "A"}, {"2E200", "A"}, {"5E200", "B"}, {"6E200", "B"}}, "paired_large_values.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    HeadlessProgram run;
    ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(run.program.tables));
    testing::AddPairs(run.data(), {"X", "Numeric", 6}, {"G", "String", 3}, c.records);
    std::vector<Screen> noted;
    testing::PlayWithNotes(run, {"", "<esc>"}, noted);
    PairedDistribution(run.session(), run.data(), run.program.tables, 2, 1, "A", "B");
    EXPECT_TRUE(testing::MatchesGolden("distribution", c.golden, noted.at(0)));
  }
}

TEST_F(PairedReport, TTooWideForItsFieldIsWrittenWithAnExponent) {
  // 10, 10.01 against 20, 20.01 (hand): d = -10, S = 5E-5 each, q = 1, V = 5E-5, so
  // t = -10 / sqrt(5E-5) = -1414.2; "##.###-" would need 10 columns and lose its sign to ",".
  Load({{"10", "M"}, {"10.01", "M"}, {"20", "F"}, {"20.01", "F"}});
  hp.Type("<esc>");
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "M", "F");
  EXPECT_EQ(hp.Row(8).substr(0, 29), "t Ratio:  1E+03-,    d.f.:  2");
}

TEST_F(PairedReport, NumericGroupValuesMatchByNumber) {
  // The group value 1 selects the records whose N reads 1, written "1" or "1.0" (sorted by
  // number they interleave); 2 selects 2. V = 1, 2, 3, 4 in group 1 and 5, 7 in group 2:
  // t = (2.5 - 6) / sqrt((5 + 2) * (6 / 8) / 4) = -3.055 with 4 d.f. (hand).
  testing::AddPairs(hp.data(), {"V", "Numeric", 3}, {"N", "Numeric", 3},
                    {{"1", "1"}, {"2", "1.0"}, {"3", "1"}, {"4", "1.0"}, {"5", "2"}, {"7", "2"}});
  hp.Type("<esc>");
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "1", "2");
  EXPECT_EQ(hp.Row(8).substr(0, 29), "t Ratio:  3.055-,    d.f.:  4");
  EXPECT_EQ(hp.Row(13).substr(0, 24), "       n:   4          2");
}

TEST_F(PairedReport, BusyBoxIsTakenAwayBeforeARefusalWaits) {
  Load(kExample);
  hp.session().PrintAt(12, 1, std::string(80, 'a'));
  hp.session().PrintAt(13, 1, std::string(80, 'b'));
  hp.session().PrintAt(14, 1, std::string(80, 'c'));
  const Screen before = hp.screen();
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"", "<ret>"}, noted);
  PairedDistribution(hp.session(), hp.data(), hp.program.tables, 2, 1, "Z", "F");
  ASSERT_EQ(testing::RowUtf8(noted.at(0), 3), "Error -- No records for SEX = Z.  Press Return.");
  for (int row = 12; row <= 14; ++row) {
    for (int col = 1; col <= 80; ++col)
      EXPECT_EQ(noted.at(0).At(row, col), before.At(row, col)) << row << ", " << col;
  }
}

}  // namespace
}  // namespace tabulor
