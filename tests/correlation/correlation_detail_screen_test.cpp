#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "correlation/correlation_reports.hpp"
#include "correlation_fixtures.hpp"
#include "platform/terminal.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using testing::LineDiff;
using testing::LoadShippedTables;

// Anscombe's set I as X1 and Y1, numeric fields of width 6.
void AnscombeData(HeadlessProgram& hp) {
  testing::AddPairs(hp.data(), {"X1", "Numeric", 6}, {"Y1", "Numeric", 6}, testing::kAnscombeX,
                    testing::kAnscombeY);
}

TEST(CorrelationDetailScreen, PearsonReportWithAPrediction) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  AnscombeData(hp);
  // Predict at the mean of X, then leave the prompt and the report.
  hp.Type("P<ret>9<ret><esc><esc>");
  CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                    "Pearson");
  EXPECT_TRUE(testing::MatchesGolden("correlation", "detail_pearson_prediction.txt", hp.screen()));
  EXPECT_EQ(hp.Beeps(), 0);
}

// Columns 1 to 31 of rows 8 to 15: the labels, the figures and the probability text.
std::string Figures(const HeadlessProgram& hp) {
  std::string out;
  for (int row = 8; row <= 15; ++row) {
    std::string text = hp.Row(row).substr(0, 31);
    text.erase(text.find_last_not_of(' ') + 1);
    out += text + "\n";
  }
  return out;
}

TEST(CorrelationDetailScreen, FiguresTheDataDoNotAllowAreBlank) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    const char* keys;
    const char* figures;
    const char* row3;
    int beeps;
  };
  const Case cases[] = {
      // Predict is refused (one beep and a notice, ended by Return); the reason stays on row 3.
      {"x holds one value",
       {"0.1", "0.1", "0.1"},
       {"1", "2", "3"},
       "P<ret><ret><esc>",
       "         r:\n"
       "   rSquare:\n"
       "    StdErr:\n"
       "      d.f.:         1\n"
       "   t Ratio:\n"
       "         p:\n"
       "     Slope:\n"
       " Y Intrsct:\n",
       "X has the same value in every record: no r.",
       1},
      // (1, 3) and (2, 5): r = 1 on the line y = 2x + 1; d.f. = N - 2 = 0 is a figure like any
      // other (it was once left blank), but leaves nothing for a t test.
      {"two records show d.f. 0",
       {"1", "2"},
       {"3", "5"},
       "<esc>",
       "         r:         1.000000\n"
       "   rSquare:         1.000000\n"
       "    StdErr:         0.000000\n"
       "      d.f.:         0\n"
       "   t Ratio:\n"
       "         p:\n"
       "     Slope:         2.000000\n"
       " Y Intrsct:         1.000000\n",
       "Two records leave no degrees of freedom: no t test.",
       0},
      // y = 2x exactly: 1 d.f., an infinite t ratio, probability 0.
      {"perfect fit",
       {"1", "2", "3"},
       {"2", "4", "6"},
       "<esc>",
       "         r:         1.000000\n"
       "   rSquare:         1.000000\n"
       "    StdErr:         0.000000\n"
       "      d.f.:         1\n"
       "   t Ratio:\n"
       "         p: p = 0 (|r| = 1)\n"
       "     Slope:         2.000000\n"
       " Y Intrsct:         0.000000\n",
       "r is exactly 1 or -1: the t ratio is infinite.",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    AnscombeData(hp);
    // A full report first: nothing of it may remain in the second.
    hp.Type("<esc>");
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
    hp.data() = testing::PairData(c.x, c.y);
    hp.Type(c.keys);
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
    EXPECT_EQ(Figures(hp), c.figures) << LineDiff(c.figures, Figures(hp));
    EXPECT_EQ(hp.Row(3), c.row3);
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

TEST(CorrelationDetailScreen, PredictRefusalSaysWhy) {
  HeadlessProgram hp;
  hp.data() = testing::PairData({"1", "2", "3"}, {"7", "7", "7"});
  // The script ends while the notice waits for its key.
  hp.Type("P<ret>");
  EXPECT_THROW(CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation,
                                 1, 2, "Pearson"),
               RunStopped);
  EXPECT_EQ(hp.Row(3), "Error -- Without a regression line Y cannot be predicted.  Press Return.");
  EXPECT_EQ(hp.Beeps(), 1);
}

TEST(CorrelationDetailScreen, TooFewRecordsAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    const char* notice;
  } cases[] = {
      {"no records", {}, {}, "Error -- There are no records to analyze.  Press Return."},
      {"one record",
       {"1"},
       {"2"},
       "Error -- A correlation needs at least two records.  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.data() = testing::PairData(c.x, c.y);
    EXPECT_THROW(CorrelationDetail(hp.session(), hp.data(), hp.program.tables,
                                   hp.program.correlation, 1, 2, "Spearman"),
                 RunStopped);
    EXPECT_EQ(hp.Row(3), c.notice);
    EXPECT_EQ(hp.Beeps(), 1);
    // Return ends the notice and the report: nothing else was drawn.
    HeadlessProgram again;
    again.data() = testing::PairData(c.x, c.y);
    again.Type("<ret>");
    CorrelationDetail(again.session(), again.data(), again.program.tables,
                      again.program.correlation, 1, 2, "Spearman");
    EXPECT_EQ(again.Rows(1, 23), std::string(23, '\n'));
  }
}

TEST(CorrelationDetailScreen, PrintCopiesTheReportOnce) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  AnscombeData(hp);
  // Print; then DownArrow ends the bar without a choice, which prints nothing.
  hp.Type("<right><right><ret><down><esc>");
  CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                    "Spearman");
  ASSERT_EQ(hp.printer.jobs.size(), 1u);
  const std::string& bytes = hp.printer.jobs[0].bytes;
  EXPECT_NE(bytes.find("   " + std::string(7, ' ') +
                       "S p e a r m a n   C o r r e l a t i o n   A n a l y s i s"),
            std::string::npos);
  EXPECT_NE(bytes.find("+-----------------+"), std::string::npos);
  EXPECT_EQ(hp.program.correlation.DetailMenuIndex, 3);
}

TEST(CorrelationDetailScreen, FiguresTooWideForTheirPlaceAreBlankWithTheReason) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    int row;
    std::string shown;  // that row
    const char* row3;
  };
  const Case cases[] = {
      // 1E200 and 4E200 in "##########.####-" would run into MaxX and past column 80; the
      // figures of the line fit (slope 9/14 E-200, intercept 0.5).
      {"huge bounds",
       {"1E200", "2E200", "4E200"},
       {"1", "2", "3"},
       15,
       " Y Intrsct:         0.500000                               X",
       "Too-wide figures are blank."},
      // Tiny values are right as they round: everything fits, nothing to say.
      {"tiny values",
       {"1E-100", "2E-100", "3E-100"},
       {"1E-100", "3E-100", "2E-100"},
       8,
       "         r:         0.500000             0.0000  ┐         .",
       ""},
      // Two records and a slope beyond its place: both reasons on row 3.
      {"two reasons",
       {"1E-100", "2E-100"},
       {"1", "3"},
       14,
       "     Slope:                              1.0000  ┼─────────────────┐",
       "Two records leave no degrees of freedom: no t test. Too-wide figures are blank."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    hp.data() = testing::PairData(c.x, c.y);
    hp.Type("<esc>");
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
    EXPECT_EQ(hp.Row(c.row), c.shown);
    EXPECT_EQ(hp.Row(3), c.row3);
  }
}

TEST(CorrelationDetailScreen, SlopeTooWideForItsPlaceGolden) {
  // x = 1E-100 2E-100 3E-100 against 1 3 2: r = 0.5 and the slope 0.5 * 1 / 1E-100 = 5E99, which
  // once ran as a 100-digit figure over MinY and the plot. It is blank, the reason on row 3;
  // the intercept 2 - 5E99 * 2E-100 = 1 and StdErr sqrt(0.75) fit.
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  hp.data() = testing::PairData({"1E-100", "2E-100", "3E-100"}, {"1", "3", "2"});
  hp.Type("<esc>");
  CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                    "Pearson");
  EXPECT_TRUE(testing::MatchesGolden("correlation", "detail_slope_too_wide.txt", hp.screen()));
}

TEST(CorrelationDetailScreen, PredictionTooWideForItsPlaceIsBlank) {
  struct Case {
    const char* keys;
    int row;
    std::string shown;  // that row
    const char* row3;
  };
  // x = 1 2 3 against 1E9 3E9 2E9: r = 0.5, the line y = 0.5E9 x + 1E9, StdErr
  // 1E9 * sqrt(0.75).
  const Case cases[] = {
      // At X' = 9999999999, Y' is about 5E18: it fits its place, its bands (19 digits and
      // decimals where 17 columns lead to the next) do not; the range 2 * 2.57 * StdErr does.
      {"P<ret>9999999999<ret><esc><esc>", 20,
       testing::TextsAtColumns({{1, "Conf99%:"}, {44, "4451370459.8251"}}),
       "Too-wide figures are blank."},
      // The next prediction that fits takes the reason away again.
      {"P<ret>9999999999<ret>2<ret><esc><esc>", 17,
       "Predictor(X):          2.0000    Y Prime: 2000000000.0000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    hp.data() = testing::PairData({"1", "2", "3"}, {"1E9", "3E9", "2E9"});
    hp.Type(c.keys);
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
    EXPECT_EQ(hp.Row(c.row), c.shown);
    EXPECT_EQ(hp.Row(3), c.row3);
  }
}

// Row 3 once kept "Too-wide figures are blank." after a later prediction that fitted, when that
// one was typed after going back to the menu; and the menu put back the report's own note while
// a prediction with a blank figure was still on the screen.
TEST(CorrelationDetailScreen, RowThreeTellsWhatThePageShownLeavesBlank) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    const char* keys;
    const char* row3;
  };
  const Case cases[] = {
      // x = 1 2 3 against 1E9 3E9 2E9: the bounds at X' = 9999999999 are too wide, at 2 not.
      {"a prediction that fits, typed after the menu",
       {"1", "2", "3"},
       {"1E9", "3E9", "2E9"},
       "P<ret>9999999999<ret><esc><ret>2<ret><esc><esc>",  // Predict stays highlighted
       ""},
      // Two records: the report's note, and the word on width while the wide prediction shows.
      {"back at the menu with a wide prediction",
       {"1", "2"},
       {"1E9", "3E9"},
       "P<ret>9999999999<ret><esc><esc>",
       "Two records leave no degrees of freedom: no t test. Too-wide figures are blank."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    hp.data() = testing::PairData(c.x, c.y);
    hp.Type(c.keys);
    CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                      "Pearson");
    EXPECT_EQ(hp.Row(3), c.row3);
  }
}

}  // namespace
}  // namespace tabulor
