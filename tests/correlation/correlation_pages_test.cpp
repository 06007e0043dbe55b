// The pages of the three reports as text, built from their figures with no screen and no keys.
#include "correlation/correlation_detail_page.hpp"
#include "correlation/correlation_list_pages.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"
#include "support/shipped_tables.hpp"
#include "text/figure_text.hpp"
#include "text/printout.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::LineDiff;
using testing::PageRows;

using testing::ShippedTables;

// Anscombe's set I as X1 and Y1 in fields of width 6, as the golden screen of the detail report
// has them (detail_pearson_prediction.txt: its rows 4 to 23 are this page).
TEST(CorrelationDetailPage, FiguresPlotAndPrediction) {
  DataSet data;
  testing::AddPairs(data, {"X1", "Numeric", 6}, {"Y1", "Numeric", 6}, testing::kAnscombeX,
                    testing::kAnscombeY);
  const CorrelationDetailFigures figures =
      CorrelationDetailFiguresOf(data, ShippedTables(), 1, 2, true);
  ASSERT_EQ(figures.refusal, "");
  // Predicted at the mean of X, 9: Y' = 3.000091 + 0.500091 * 9 = 7.5009.
  const Page page = CorrelationDetailPage(figures, PredictY(figures.detail, 9));
  const std::string expected =
      "          P e a r s o n   C o r r e l a t i o n   A n a l y s i s\n"
      "\n"
      "Independent(X):   X1      Dependent(Y):   Y1\n"
      "\n"
      "         r:         0.816421            10.8400  ┐              .  .\n"
      "   rSquare:         0.666542                     │         .\n"
      "    StdErr:         1.173145                     │           ..   .\n"
      "      d.f.:         9                          Y │    .  .\n"
      "   t Ratio:         4.241455                     │  .\n"
      "         p: p < 0.01                             │ .    .\n"
      "     Slope:         0.500091             4.2600  ┼─────────────────┐\n"
      " Y Intrsct:         3.000091                    4.0000     X          14.0000\n"
      "\n"
      "Predictor(X):          9.0000    Y Prime:          7.5009\n"
      "\n"
      "         Lowest_________  Highest________  Range__________\n"
      "Conf99%:          4.4859          10.5159           6.0300\n"
      "Conf95%:          5.2015           9.8003           4.5987\n"
      "Conf90%:          5.5770           9.4249           3.8479\n"
      "Conf80%:          5.9993           9.0025           3.0033\n";
  EXPECT_EQ(PageRows(page, 4, 23), expected) << LineDiff(expected, PageRows(page, 4, 23));
  EXPECT_TRUE(page.notes.empty());

  // Without a prediction the rows below the figures are blank.
  const Page plain = CorrelationDetailPage(figures, std::nullopt);
  EXPECT_EQ(PageRows(plain, 4, 15), PageRows(page, 4, 15));
  EXPECT_EQ(PageRows(plain, 16, 23), std::string(8, '\n'));
}

// The note is a function of the figures and the prediction shown: what the data leave blank,
// then whether a figure of the page, the prediction's included, is too wide for its place.
TEST(CorrelationDetailPage, NoteSaysWhatThePageShownLeavesBlank) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
    std::optional<double> prediction;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"every figure there", {"1", "2", "3"}, {"1", "3", "2"}, 2.0, {}},
      // x = 1 2 3 against 1E9 3E9 2E9: y = 0.5E9 x + 1E9. At X' = 9999999999 the bounds (about
      // 5E18, 19 digits and 4 decimals) need more than their 17 columns; at X' = 2 all fit.
      {"prediction too wide",
       {"1", "2", "3"},
       {"1E9", "3E9", "2E9"},
       9999999999.0,
       {"Too-wide figures are blank."}},
      {"prediction that fits", {"1", "2", "3"}, {"1E9", "3E9", "2E9"}, 2.0, {}},
      // Two records (no t test) and the slope 2E100 beyond its place (see the screen tests); a
      // prediction that fits leaves the note as it is, one too wide too.
      {"two reasons",
       {"1E-100", "2E-100"},
       {"1", "3"},
       std::nullopt,
       {"Two records leave no degrees of freedom: no t test. Too-wide figures are blank."}},
      {"two reasons and a prediction",
       {"1E-100", "2E-100"},
       {"1", "3"},
       1E-100,
       {"Two records leave no degrees of freedom: no t test. Too-wide figures are blank."}},
      // The note of the data stays with a prediction too wide; the word on width is added.
      {"data note and a wide prediction",
       {"1", "2"},
       {"1E9", "3E9"},
       9999999999.0,
       {"Two records leave no degrees of freedom: no t test. Too-wide figures are blank."}},
      {"data note and a prediction that fits",
       {"1", "2"},
       {"1E9", "3E9"},
       2.0,
       {"Two records leave no degrees of freedom: no t test."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CorrelationDetailFigures figures =
        CorrelationDetailFiguresOf(testing::PairData(c.x, c.y), ShippedTables(), 1, 2, true);
    std::optional<Prediction> prediction;
    if (c.prediction) prediction = PredictY(figures.detail, *c.prediction);
    EXPECT_EQ(CorrelationDetailPage(figures, prediction).notes, c.notes);
  }
}

// Rows 8 and 12 (r and t) and the note of fits that are nearly or exactly perfect. t by the
// Part's formula r sqrt(N - 2) / sqrt(1 - r^2), sqrt(N - 2) in single precision, with 1 - r^2
// of the doubles exact from rational arithmetic (python3 fractions, as in the statistics tests):
// x 1 2 3 4, y 1 2 3 4.0000001: 1 - r^2 = 5.999999673651769E-16, so t = 57735028.489106 times
// float(sqrt 2) / sqrt 2 = 57735027.501013. 1 - r * r gave 54794157; with five such points
// (t 86602541.867638 * float(sqrt 3) / sqrt 3) it gave 0 and "r is exactly 1".
TEST(CorrelationDetailPage, NearlyPerfectFitsKeepTheirTAndOnlyALineIsExact) {
  struct Case {
    const char* what;
    std::vector<std::string> x, y;
    bool pearson;
    std::string rRow, tRow;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"four points a hair off",
       {"1", "2", "3", "4"},
       {"1", "2", "3", "4.0000001"},
       true,
       "         r:         1.000000",
       "   t Ratio:  57735027.501013",
       {}},
      {"five points a hair off",
       {"1", "2", "3", "4", "5"},
       {"1", "2", "3", "4", "5.0000001"},
       true,
       "         r:         1.000000",
       "   t Ratio:  86602540.313272",
       {}},
      // The ranks of 1 2 2 2 3 and 3 2 2 2 1 lie on a falling line: Spearman's r is -1 (R's
      // cor(..., method="spearman")); the rank-difference formula gave 0.600000-.
      {"tied ranks on a line",
       {"1", "2", "2", "2", "3"},
       {"3", "2", "2", "2", "1"},
       false,
       "         r:         1.000000-",
       "   t Ratio:",
       {"r is exactly 1 or -1: the t ratio is infinite."}},
      // 0.3 0.6 0.9 are three times 0.1 0.2 0.3: on a line in decimals, off it by rounding dust.
      {"on a line in decimals",
       {"0.1", "0.2", "0.3"},
       {"0.3", "0.6", "0.9"},
       true,
       "         r:         1.000000",
       "   t Ratio:",
       {"r is exactly 1 or -1: the t ratio is infinite."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet data;  // fields of 10 characters, as 4.0000001 needs
    testing::AddPairs(data, {"X", "Numeric", 10}, {"Y", "Numeric", 10}, c.x, c.y);
    const CorrelationDetailFigures figures =
        CorrelationDetailFiguresOf(data, ShippedTables(), 1, 2, c.pearson);
    const Page page = CorrelationDetailPage(figures, std::nullopt);
    EXPECT_EQ(PageRows(page, 8, 8).substr(0, c.rRow.size()), c.rRow);
    EXPECT_EQ(PageRows(page, 12, 12).substr(0, 30), PaddedRight(c.tRow, 30).substr(0, 30));
    EXPECT_EQ(page.notes, c.notes);
  }
}

// Every X negative: MaxX ends with its trailing minus, which fell in column 78, beyond the
// columns Print copies, and -1 was printed as 1. It now ends in column 77.
TEST(CorrelationDetailPage, TheMinusOfANegativeMaxXIsPrinted) {
  const CorrelationDetailFigures figures = CorrelationDetailFiguresOf(
      testing::PairData({"-3", "-2", "-1"}, {"1", "3", "2"}), ShippedTables(), 1, 2, true);
  const Page page = CorrelationDetailPage(figures, std::nullopt);
  EXPECT_EQ(page.Row(15).substr(62), "        1.0000-   ");
  EXPECT_EQ(page.Row(15).substr(39, 16), "         3.0000-");  // MinX, as before
  const Printout copy = ScreenCopy(page);
  const std::string& printed = copy[3 + 15 - 4].text;
  EXPECT_EQ(printed.substr(printed.size() - 8), " 1.0000-");
}

TEST(CorrelationDetailFigures, RefusedWithoutTwoRecords) {
  const StatTables tables;
  EXPECT_EQ(CorrelationDetailFiguresOf(testing::PairData({}, {}), tables, 1, 2, true).refusal,
            "There are no records to analyze.");
  EXPECT_EQ(
      CorrelationDetailFiguresOf(testing::PairData({"1"}, {"2"}), tables, 1, 2, false).refusal,
      "A correlation needs at least two records.");
  EXPECT_EQ(
      CorrelationDetailFiguresOf(testing::PairData({"1", "2"}, {"2", "1"}), tables, 1, 2, false)
          .refusal,
      "");
}

// X (1 2 3) against 24 variables A to X2 that are X + k for k = 1..24, each |r| = 1: the list
// keeps their order. The names are A..W and then X2, the only one of two letters.
std::string EntryName(int k) {
  return k == 24 ? "X2" : std::string(1, static_cast<char>('A' + k - 1));
}

CorrelationListFigures TwentyFourEntries() {
  DataSet data;
  AddVariable(data, "X", "Numeric", 1);
  for (int k = 1; k <= 24; ++k)
    AddVariable(data, EntryName(k), "Numeric", 2);
  for (int r = 1; r <= 3; ++r) {
    std::vector<std::string> fields = {std::to_string(r)};
    for (int k = 1; k <= 24; ++k)
      fields.push_back(std::to_string(r + k));
    AddRecord(data, fields);
  }
  return OneToAllFiguresOf(data, 1, true);
}

// A slope of 5E10 (r 0.5 with SdY 1E5 over SdX 1E-6, by hand) does not fit
// "##########.####-  " and was printed in full, breaking the line; it is blank, and a last line
// says so, as row 3 does. The intercept 2E5 - 5E10 * 2E-6 = 1E5 fits.
TEST(OneToAllPrintout, BlanksFiguresTooWideForTheirColumnsAndSaysWhy) {
  const CorrelationListFigures figures = OneToAllFiguresOf(
      testing::PairData({"1E-6", "2E-6", "3E-6"}, {"1E5", "3E5", "2E5"}), 1, true);
  const Printout printout = OneToAllPrintout(figures);
  ASSERT_EQ(printout.size(), 8u);
  EXPECT_EQ(printout[6].text,
            "   Y          0.5000   " + std::string(18, ' ') + "    100000.0000   ");
  EXPECT_EQ(printout[7].text, "Too-wide figures are blank.");
  for (const PrintedLine& line : printout)
    EXPECT_LE(line.text.size(), 80u) << line.text;
}

// Both lists take Spearman's r as the detail does, Pearson's r of the average ranks: -1 for
// these tied ranks on a falling line (R: cor(c(1,2,2,2,3), c(3,2,2,2,1), method="spearman")),
// where the rank-difference formula gave -0.6 in the worked case 1 1 2 2 against 2 2 1 1 and
// 0.6 here.
TEST(CorrelationLists, SpearmanWithTiesIsPearsonsROfTheRanks) {
  const DataSet data = testing::PairData({"1", "2", "2", "2", "3"}, {"3", "2", "2", "2", "1"});
  const CorrelationListFigures one = OneToAllFiguresOf(data, 1, false);
  const CorrelationListFigures all = AllToAllFiguresOf(data, false);
  ASSERT_EQ(one.list.CorrCount, 1);
  ASSERT_EQ(all.list.CorrCount, 1);
  EXPECT_EQ(one.list.CorrR[1], -1);
  EXPECT_EQ(all.list.CorrR[1], -1);
  EXPECT_EQ(PageRows(OneToAllPage(one, 0), 10, 10).substr(14, 9), "1.000000-");
  // Ties off a line: Rscript -e 'print(cor(c(3.1,7,7,9.5), c(10,40,20,30),
  // method="spearman"), digits=17)' gives 0.63245553203367588 (the formula gave 0.65).
  const DataSet tied = testing::PairData({"3.1", "7", "7", "9.5"}, {"10", "40", "20", "30"});
  EXPECT_NEAR(OneToAllFiguresOf(tied, 1, false).list.CorrR[1], 0.63245553203367588, 1e-15);
  EXPECT_NEAR(AllToAllFiguresOf(tied, false).list.CorrR[1], 0.63245553203367588, 1e-15);
}

TEST(OneToAllPage, TheHeadingsAndTenEntriesFromTheListTop) {
  const CorrelationListFigures figures = TwentyFourEntries();
  ASSERT_EQ(figures.list.CorrCount, 24);
  // y = x + k: slope 1, intercept k.
  const std::string headings =
      "            P e a r s o n   C o r r e l a t i o n   A n a l y s i s\n"
      "\n"
      "1 to All: Independent(X): X\n"
      "\n"
      "Dependent(Y)  r         Slope               Y Intersect\n"
      "------------  --------  ------------------  ------------------\n";
  struct Case {
    std::int16_t top;
    std::string entries;  // rows 10 to 23
  };
  const Case cases[] = {
      {20,
       "U             1.000000            1.000000           21.000000\n"
       "V             1.000000            1.000000           22.000000\n"
       "W             1.000000            1.000000           23.000000\n"
       "X2            1.000000            1.000000           24.000000\n" +
           std::string(10, '\n')},
      {30, std::string(14, '\n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    const Page page = OneToAllPage(figures, c.top);
    EXPECT_EQ(PageRows(page, 4, 9), headings) << LineDiff(headings, PageRows(page, 4, 9));
    EXPECT_EQ(PageRows(page, 10, 23), c.entries) << LineDiff(c.entries, PageRows(page, 10, 23));
    EXPECT_TRUE(page.notes.empty());
  }
}

// The note is the whole list's: an intercept too wide for its columns on the second page (1E12
// against "##########.######-", set by hand in entry 15) is said on every page, the first too,
// and the menu's notes worked out once are those of each page.
TEST(OneToAllPage, ALineTooWideOnOnePageIsNotedOnEveryPage) {
  CorrelationListFigures figures = TwentyFourEntries();
  figures.list.CorrIntercept[15] = 1e12;
  const std::vector<std::string> note = {std::string(kTooWideNote)};
  EXPECT_EQ(OneToAllNotes(figures), note);
  for (std::int16_t top : {0, 10, 20, 30}) {
    SCOPED_TRACE(top);
    EXPECT_EQ(OneToAllPage(figures, top).notes, note);
    EXPECT_EQ(OneToAllPage(figures, top, OneToAllNotes(figures)).notes, note);
  }
  // Its row is there with the intercept blank.
  EXPECT_EQ(PageRows(OneToAllPage(figures, 10), 14, 14),
            "O             1.000000            1.000000\n");
}

TEST(AllToAllPage, EntriesAndTheNoteOnEveryPage) {
  // OneToAllData: r(X,DOWN) = -1, r(X,HALF) = 0.5, r(HALF,DOWN) = -0.5; FLAT has no r.
  const CorrelationListFigures figures = AllToAllFiguresOf(testing::OneToAllData(), false);
  const std::string expected =
      "            S p e a r m a n   C o r r e l a t i o n   A n a l y s i s\n"
      "\n"
      "All to All;\n"
      "\n"
      "Independent(X)  Dependent(Y)    r\n"
      "--------------  --------------  --------\n"
      "X               DOWN            1.000000-\n"
      "X               HALF            0.500000\n"
      "HALF            DOWN            0.500000-\n"
      "X               FLAT\n"
      "FLAT            HALF\n"
      "FLAT            DOWN\n";
  const Page page = AllToAllPage(figures, 0);
  EXPECT_EQ(PageRows(page, 4, 15), expected) << LineDiff(expected, PageRows(page, 4, 15));
  const std::vector<std::string> note = {
      "3 pairs have no r: a variable with a single value, or values too large."};
  EXPECT_EQ(page.notes, note);
  // Past the last entry: the headings, ten blank rows, and the same note.
  const Page past = AllToAllPage(figures, 10);
  EXPECT_EQ(PageRows(past, 4, 9), PageRows(page, 4, 9));
  EXPECT_EQ(PageRows(past, 10, 23), std::string(14, '\n'));
  EXPECT_EQ(past.notes, note);
}

TEST(CorrelationListPrintouts, TheWholeListInThePrintedColumns) {
  const CorrelationListFigures figures = TwentyFourEntries();
  const Printout one = OneToAllPrintout(figures);
  // Six heading lines and an entry for each of the 24; names as stored (centred in their width
  // of 2), "#.####-  " and "##########.####-  " twice.
  ASSERT_EQ(one.size(), 30u);
  EXPECT_EQ(one[6].text, "A             1.0000            1.0000            1.0000   ");
  EXPECT_EQ(one[29].text, "X2            1.0000            1.0000           24.0000   ");
  EXPECT_NE(PrinterBytes(one).back(), '\f');

  const Printout all = AllToAllPrintout(AllToAllFiguresOf(testing::OneToAllData(), true));
  // Seven heading lines, the six entries, the reason for the three blank ones, the form feed.
  ASSERT_EQ(all.size(), 7u + 6u + 1u + 1u);
  EXPECT_EQ(all[13].text,
            "3 pairs have no r: a variable with a single value, or values too large.");
  EXPECT_EQ(all.front().text, "");
  // The names as stored (" X " in 3, " DOWN " in 6), each padded to 10 and followed by 6 blanks.
  EXPECT_EQ(all[7].text,
            " X        "
            "      "
            " DOWN     "
            "      "
            "1.000000-");
  EXPECT_EQ(all.back().text, "\f");
}

}  // namespace
}  // namespace tabulor
