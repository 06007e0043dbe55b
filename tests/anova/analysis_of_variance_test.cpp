#include "anova/analysis_of_variance.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/terminal.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"
#include "tables/critical_values.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using testing::LineDiff;
using testing::LoadShippedTables;
using testing::Records;

// TREAT (String, 7) and SCORE (Numeric, 7), names centred with a blank on each side.
void MakeData(HeadlessProgram& hp, const std::vector<std::pair<std::string, std::string>>& rows) {
  testing::AddPairs(hp.data(), {"TREAT", "String", 7}, {"SCORE", "Numeric", 7}, rows);
}

// The worked example A (1, 2), B (3), C (4, 5, 6), in an order the sort has to change.
void MakeExample(HeadlessProgram& hp) {
  MakeData(hp, {{"C", "4"}, {"A", "1"}, {"B", "3"}, {"C", "5"}, {"A", "2"}, {"C", "6"}});
}

// F tables by hand: numerator d.f. first..first+12, denominator d.f. first..first+32, every
// critical value 5% = f5 and 1% = f1.
void HandFTables(HeadlessProgram& hp, std::int16_t first, double f5, double f1) {
  StatTables& t = hp.program.tables;
  for (std::int16_t c = 1; c <= 13; ++c)
    t.FTableNumDf[c] = static_cast<std::int16_t>(first + c - 1);
  for (std::int16_t r = 1; r <= 33; ++r)
    t.FTableDenDf[r] = static_cast<std::int16_t>(first + r - 1);
  for (std::int16_t c = 1; c <= 13; ++c) {
    for (std::int16_t r = 1; r <= 33; ++r) {
      t.F5Table[c][r] = f5;
      t.F1Table[c][r] = f1;
    }
  }
  t.f1Loaded = t.f5Loaded = true;
}

void RunAnova(HeadlessProgram& hp, std::string_view keys) {
  hp.Type(keys);
  AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
}

TEST(AnalysisOfVariance, SummaryAndGroupDetailScreensOfTheWorkedExample) {
  struct Case {
    const char* keys;
    const char* golden;
  };
  const Case cases[] = {
      {"<esc>", "anova_summary.txt"},
      {"<right><ret><esc>", "anova_group_detail.txt"},
      // Summary redraws its table below the unchanged header, with Summary highlighted.
      {"<right><ret><right><ret><esc>", "anova_summary_chosen.txt"},
      // An arrow that ends the bar shows it again and changes nothing.
      {"<up><home><esc>", "anova_summary.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    MakeExample(hp);
    const std::vector<std::string> before = Records(hp.data());
    hp.session().ErrorFlag = true;  // left by an earlier failure; must not end the analysis
    RunAnova(hp, c.keys);
    EXPECT_TRUE(testing::MatchesGolden("anova", c.golden, hp.screen()));
    EXPECT_EQ(Records(hp.data()), before);
    EXPECT_EQ(hp.Beeps(), 0);
    EXPECT_TRUE(hp.printer.jobs.empty());
  }
}

TEST(AnalysisOfVariance, MenuReopensOnTheItemChosenLastInAnEarlierRun) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  MakeExample(hp);
  RunAnova(hp, "<right><ret><esc>");  // GroupDetail
  EXPECT_EQ(hp.program.anova.AnovaMenuIndex, 2);
  hp.session().console.Clear();
  RunAnova(hp, "<ret><esc>");  // Return alone chooses GroupDetail again
  EXPECT_EQ(hp.Row(9), "Group       n    Mean             StdDev           StdErr");
}

TEST(AnalysisOfVariance, PrintCopiesTheReportRows) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  MakeExample(hp);
  RunAnova(hp, "<left><ret><esc>");  // Left from "Menu" wraps to "Print"
  ASSERT_EQ(hp.printer.jobs.size(), 1u);
  const std::string& bytes = hp.printer.jobs[0].bytes;
  EXPECT_NE(bytes.find("   Between               15.0000"), std::string::npos) << bytes;
  EXPECT_EQ(hp.Row(3), "");
}

// The significance text, judged with the worked example's F = 9, dfB = 2 and dfW = 3.
TEST(AnalysisOfVariance, SignificanceText) {
  struct Case {
    const char* what;
    std::int16_t firstDf;
    double f5, f1;
    bool loaded;
    std::string text;
  };
  const Case cases[] = {
      {"F below the 5% value", 1, 9.5, 30, true, "p > .05"},
      {"F equal to the 5% value", 1, 9, 30, true, ".01 < p < .05"},
      {"F equal to the 1% value", 1, 5, 9, true, ".01 < p < .05"},
      {"F above the 1% value", 1, 5, 8.9, true, "p < .01"},
      // dfW = 3 lies below a first denominator d.f. of 4: no row applies.
      {"d.f. below the first tabulated", 4, 9, 30, true, std::string(kDfNotTabledText)},
      {"tables not loaded", 1, 9, 30, false, std::string(kNoTableText)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    HandFTables(hp, c.firstDf, c.f5, c.f1);
    hp.program.tables.f1Loaded = hp.program.tables.f5Loaded = c.loaded;
    MakeExample(hp);
    RunAnova(hp, "<esc>");
    EXPECT_EQ(hp.Row(6), "Independent: TREAT   Dependent: SCORE          " + c.text);
  }
}

TEST(AnalysisOfVariance, BlankFiguresWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string note;
    std::string within;  // row 14; MSW blank when it has no value
    std::string between;
  };
  const Case cases[] = {
      // Groups of one record: dfW = 0; SSB = (1-2.5)^2 + (4-2.5)^2 = 4.5.
      {"every group of one record",
       {{"A", "1"}, {"B", "4"}},
       "Every group holds one record: no within d.f., so MSW, F and p are blank.",
       "Within                 0.0000      0",
       "Between                4.5000      1               4.5000"},
      // Constant groups: MSW = 0; SSB = 2*(2-3.5)^2 + 2*(5-3.5)^2 = 9.
      {"no variation within the groups",
       {{"A", "2"}, {"A", "2"}, {"B", "5"}, {"B", "5"}},
       "There is no variation within the groups, so F and p are blank.",
       "Within                 0.0000      2               0.0000",
       "Between                9.0000      1               9.0000"},
      // A (1E200, 3E200) deviates by 1e200 from its mean and (1e200)^2 is beyond double range,
      // so SS, MS and F are blank and only the d.f. remain.
      {"overflowed sums were blamed on no variation within",
       {{"A", "1E200"}, {"A", "3E200"}, {"B", "1"}, {"B", "2"}},
       "The values are too large for the sums: their figures are blank.",
       "Within" + std::string(29, ' ') + "2",
       "Between" + std::string(28, ' ') + "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    MakeData(hp, c.rows);
    RunAnova(hp, "<right><ret><right><ret><esc>");  // GroupDetail, Summary
    EXPECT_EQ(hp.Row(3), c.note);
    EXPECT_EQ(hp.Row(6), "Independent: TREAT   Dependent: SCORE");
    EXPECT_EQ(hp.Row(13), c.between);
    EXPECT_EQ(hp.Row(14), c.within);
    EXPECT_EQ(hp.Beeps(), 0);
  }
}

// What the refusal shows on row 3 while it waits for its key.
std::string RefusalShown(HeadlessProgram& hp) {
  return testing::RowWhileWaiting(hp, 3, [&] {
    AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
  });
}

TEST(AnalysisOfVariance, RefusesWhatCannotBeAnalysed) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string message;
  };
  const Case cases[] = {
      {"no records", {}, "Error -- There are no records to analyze.  Press Return."},
      {"one group only",
       {{"A", "3"}, {"A", "1"}, {"A", "2"}},
       "Error --  TREAT  contains one group only (2 or more needed).  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    MakeData(hp, c.rows);
    const std::vector<std::string> before = Records(hp.data());
    hp.session().ErrorFlag = true;
    EXPECT_EQ(RefusalShown(hp), c.message);
    EXPECT_EQ(hp.Beeps(), 1);
    EXPECT_EQ(hp.Row(3), "");
    EXPECT_EQ(hp.Row(4), "") << "no report drawn";
    EXPECT_EQ(Records(hp.data()), before);
  }
}

// Ten groups make a report; an eleventh is refused with the analysis's own text ("maxium" is
// its spelling), the prompt row cleared and the records in their order.
TEST(AnalysisOfVariance, TenGroupsWorkAndAnEleventhIsRefused) {
  for (const int distinct : {10, 11}) {
    SCOPED_TRACE(std::to_string(distinct) + " groups");
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = distinct - 1; i >= 0; --i)
      rows.push_back({std::string(1, static_cast<char>('A' + i)), std::to_string(i % 3)});
    MakeData(hp, rows);
    const std::vector<std::string> before = Records(hp.data());
    hp.session().PrintAt(2, 1, "prompt on row 2");
    if (distinct == 10) {
      RunAnova(hp, "<esc>");
      EXPECT_EQ(hp.Beeps(), 0);
      EXPECT_EQ(hp.Row(16).substr(0, 5), "Total");
    } else {
      EXPECT_EQ(RefusalShown(hp),
                "Error --  TREAT  contains too many groups (maxium 10 allowed).  Press Return.");
      EXPECT_EQ(hp.Beeps(), 1);
      EXPECT_EQ(hp.Row(2), "");
      EXPECT_EQ(hp.Row(3), "");
      EXPECT_EQ(hp.Row(4), "");
    }
    EXPECT_EQ(Records(hp.data()), before);
  }
}

// Values of extreme magnitude: every figure shown is the exact one rounded to its picture.
TEST(AnalysisOfVariance, ExtremeMagnitudes) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string row6, between, note;
  };
  const Case cases[] = {
      // A = 1E150, 1 and B = 1E150, 2 (hand): the means are D/2 + 0.5 and D/2 + 1 for the double
      // D of 1E150, the grand mean D/2 + 0.75, so SSB = 2 * 0.25^2 * 2 = 0.25 (the written
      // formula keeps no digit of it and gave 0.0000); MSW = 1E300 / 2, so F = 5E-301.
      {"means that differ below the rounding of 1E150",
       {{"A", "1E150"}, {"A", "1"}, {"B", "1E150"}, {"B", "2"}},
       "Independent: TREAT   Dependent: SCORE          p > .05",
       "Between                0.2500      1               0.2500    0.0000",
       ""},
      // 4, 5 / 3, 4 / 1, 2 times 1E-200 (hand): SSB = 28/3 and SSW = 1.5 times 1E-400, below
      // the smallest double, and F = (28/6) / (1.5/3) = 9.3333 (once blank: "no variation").
      // F(2, 3) at 5% is 9.552 in data/F5.Tbl. The sums showed 0.0000 beside that F: they are
      // blank, and row 3 says why.
      {"values near 1E-200",
       {{"A", "4E-200"},
        {"A", "5E-200"},
        {"B", "3E-200"},
        {"B", "4E-200"},
        {"C", "1E-200"},
        {"C", "2E-200"}},
       "Independent: TREAT   Dependent: SCORE          p > .05",
       "Between                            2                         9.3333",
       "The sums are too small for double precision: SS and MS are blank."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    MakeData(hp, c.rows);
    std::vector<Screen> noted;
    testing::PlayWithNotes(hp, {"", "<esc>"}, noted);
    AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 3), c.note);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 6), c.row6);
    EXPECT_EQ(testing::RowUtf8(noted.at(0), 13), c.between);
  }
}

// A Numeric independent variable groups by number: "1" and "1.0" are one group, shown by the
// text of its first record.
TEST(AnalysisOfVariance, EqualNumbersAreOneGroup) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  testing::AddPairs(hp.data(), {"N", "Numeric", 3}, {"V", "Numeric", 3},
                    {{"1", "1"}, {"1.0", "2"}, {"1", "3"}, {"1.0", "4"}, {"2", "5"}, {"2", "7"}});
  RunAnova(hp, "<right><ret><esc>");
  // By hand: group 1 holds 1, 2, 3, 4 (mean 2.5, sd sqrt(5/3)), group 2 holds 5, 7 (mean 6,
  // sd sqrt(2)); SSB = 4 * (2.5 - 22/6)^2 + 2 * (6 - 22/6)^2 = 49/3, MSW = 7/4, F = 9.333, and
  // F(1, 4) lies between 7.709 (5%) and 21.198 (1%). Before, the texts "1" and "1.0" made four
  // groups of one record beside group 2.
  EXPECT_EQ(hp.Row(6), "Independent: N   Dependent: V          .01 < p < .05");
  EXPECT_EQ(hp.Row(11), "  2           2           6.0000           1.4142           1.0000");
  EXPECT_EQ(hp.Row(12), "  1           4           2.5000           1.2910           0.6455");
  EXPECT_EQ(hp.Row(13), "");
}

TEST(AnalysisOfVariance, TwelveRecordsOfOneNumberAreOneGroup) {
  // "1" and "1.0" alternating over 12 records: once refused as too many groups.
  HeadlessProgram hp;
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= 12; ++i)
    rows.push_back({i % 2 == 0 ? "1.0" : "1", std::to_string(i)});
  testing::AddPairs(hp.data(), {"N", "Numeric", 3}, {"V", "Numeric", 3}, rows);
  EXPECT_EQ(RefusalShown(hp),
            "Error --  N  contains one group only (2 or more needed).  Press Return.");
}

TEST(AnalysisOfVariance, BusyBoxIsTakenAwayBeforeARefusalWaits) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
  };
  std::vector<std::pair<std::string, std::string>> eleven;
  for (char c = 'K'; c >= 'A'; --c)
    eleven.push_back({std::string(1, c), "1"});
  const Case cases[] = {
      {"one group only", {{"A", "3"}, {"A", "1"}}},
      {"too many groups", eleven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    MakeData(hp, c.rows);
    for (int row = 12; row <= 14; ++row)
      hp.session().PrintAt(row, 1, std::string(80, static_cast<char>('a' + row - 12)));
    const Screen before = hp.screen();
    std::vector<Screen> noted;
    testing::PlayWithNotes(hp, {"", "<ret>"}, noted);
    AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
    ASSERT_NE(testing::RowUtf8(noted.at(0), 3), "");
    for (int row = 12; row <= 14; ++row) {
      for (int col = 1; col <= 80; ++col)
        EXPECT_EQ(noted.at(0).At(row, col), before.At(row, col)) << row << ", " << col;
    }
  }
}

}  // namespace
}  // namespace tabulor
