#include "anova/anova_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "anova/anova_figures.hpp"
#include "support/data_set_fixture.hpp"
#include "support/screen_text.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::LineDiff;

// Rows first..last of the page with trailing blanks removed, one line each.
std::string PageRows(const Page& page, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) {
    std::string line = page.Row(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// TREAT (String, 7) and SCORE (Numeric, 7).
AnalysisOfVarianceFigures FiguresOf(const std::vector<std::pair<std::string, std::string>>& rows) {
  DataSet data;
  testing::AddPairs(data, {"TREAT", "String", 7}, {"SCORE", "Numeric", 7}, rows);
  StatTables tables;
  testing::LoadShippedTables(tables);
  return AnalysisOfVarianceFiguresOf(data, tables, 1, 2);
}

// The worked example A (1, 2), B (3), C (4, 5, 6), in an order the grouping has to change.
AnalysisOfVarianceFigures WorkedExample() {
  return FiguresOf({{"C", "4"}, {"A", "1"}, {"B", "3"}, {"C", "5"}, {"A", "2"}, {"C", "6"}});
}

TEST(AnovaPage, SummaryOfTheWorkedExample) {
  // Grand mean 21/6 = 3.5; SSB = 2*4 + 1*0.25 + 3*2.25 = 15, SSW = 0.5 + 0 + 2 = 2.5, MSB 7.5,
  // MSW 2.5/3, F 9, below 9.552, the 5% point of F(2, 3) in data/F5.Tbl.
  const Page page = AnovaPage(WorkedExample(), AnovaView::kSummary);
  const std::string expected =
      "                 A n a l y s i s   o f   V a r i a n c e\n"
      "\n"
      "Independent: TREAT   Dependent: SCORE          p > .05\n"
      "GrandMean:          3.5000\n"
      "\n"
      "Summary Table\n"
      "-------------------------------------------------------------------\n"
      "Source             SS            d.f.           MS             F\n"
      "-------------------------------------------------------------------\n"
      "Between               15.0000      2               7.5000    9.0000\n"
      "Within                 2.5000      3               0.8333\n"
      "           ------------------\n"
      "Total                 17.5000\n"
      "\n";
  EXPECT_EQ(PageRows(page, 4, 17), expected) << LineDiff(expected, PageRows(page, 4, 17));
  EXPECT_EQ(PageRows(page, 17, 23), std::string(7, '\n'));
  EXPECT_TRUE(page.notes.empty());
}

TEST(AnovaPage, GroupDetailKeepsTheHeaderAndListsTheGroupsLargestMeanFirst) {
  const AnalysisOfVarianceFigures figures = WorkedExample();
  const Page summary = AnovaPage(figures, AnovaView::kSummary);
  const Page detail = AnovaPage(figures, AnovaView::kGroupDetail);
  EXPECT_EQ(PageRows(detail, 4, 8), PageRows(summary, 4, 8));
  // C: sd 1, se 1/sqrt(3); B: one record; A: sd sqrt(0.5), se 0.5 (by hand).
  const std::string expected =
      "Group       n    Mean             StdDev           StdErr\n"
      "----------  ---  ---------------  ---------------  ---------------\n"
      "C             3           5.0000           1.0000           0.5774\n"
      "B             1           3.0000           0.0000           0.0000\n"
      "A             2           1.5000           0.7071           0.5000\n"
      "\n";
  EXPECT_EQ(PageRows(detail, 9, 14), expected) << LineDiff(expected, PageRows(detail, 9, 14));
}

TEST(AnovaPage, ABlankFigureHasItsReasonAmongTheNotes) {
  // Every group of one record: no within d.f.; SSB = (1-2.5)^2 + (4-2.5)^2 = 4.5.
  const AnalysisOfVarianceFigures figures = FiguresOf({{"A", "1"}, {"B", "4"}});
  for (const AnovaView view : {AnovaView::kSummary, AnovaView::kGroupDetail}) {
    const Page page = AnovaPage(figures, view);
    ASSERT_EQ(page.notes.size(), 1u);
    EXPECT_EQ(page.notes[0],
              "Every group holds one record: no within d.f., so MSW, F and p are blank.");
  }
  const Page summary = AnovaPage(figures, AnovaView::kSummary);
  EXPECT_EQ(PageRows(summary, 6, 6), "Independent: TREAT   Dependent: SCORE\n");
  EXPECT_EQ(PageRows(summary, 13, 14),
            "Between                4.5000      1               4.5000\n"
            "Within                 0.0000      0\n");
}

// Every figure whole in its place, by hand from the groups. SS and MS of 1E15 widened into the
// d.f. and MS columns (row 13 read "Between   %2275000000000000.0000      2 ..."); they take
// the exponent picture of the same 18 columns.
TEST(AnovaPage, LargeSumsAreWrittenWithAnExponentInTheirColumns) {
  // A 1E7, 3E7 / B 5E7, 7.5E7 / C 2E7, 2.5E7: grand mean 3.5E7, group means 2E7, 6.25E7,
  // 2.25E7; SSB = 2 (1.5E7^2 + 2.75E7^2 + 1.25E7^2) = 2.275E15, SSW = 2E14 + 3.125E14 +
  // 1.25E13 = 5.25E14, MSB 1.1375E15, MSW 1.75E14, F 6.5.
  const Page page = AnovaPage(
      FiguresOf(
          {{"A", "1E7"}, {"A", "3E7"}, {"B", "5E7"}, {"B", "7.5E7"}, {"C", "2E7"}, {"C", "2.5E7"}}),
      AnovaView::kSummary);
  const std::string expected =
      "Between     2.27500000000E+15      2    1.13750000000E+15    6.5000\n"
      "Within      5.25000000000E+14      3    1.75000000000E+14\n"
      "           ------------------\n"
      "Total       2.80000000000E+15\n";
  EXPECT_EQ(PageRows(page, 13, 16), expected) << LineDiff(expected, PageRows(page, 13, 16));
  EXPECT_TRUE(page.notes.empty());
}

// A grand mean of 2.75E70 was cut at column 80 (column 77 on paper) and read 2.75E64; F of 1E8
// ran to column 73 with "%".
TEST(AnovaPage, AGrandMeanOrFTooLargeForItsPictureTakesAnExponent) {
  // (1 + 2 + 3 + 5) E70 / 4 = 2.75E70; SSB = 2 (1.25^2 + 1.25^2) E140 = 6.25E140.
  const Page large = AnovaPage(
      FiguresOf({{"A", "1E70"}, {"A", "2E70"}, {"B", "3E70"}, {"B", "5E70"}}), AnovaView::kSummary);
  EXPECT_EQ(PageRows(large, 7, 7), "GrandMean:  2.75000000E+70\n");
  EXPECT_EQ(PageRows(large, 13, 13).substr(0, 29), "Between     6.2500000000E+140");
  // A 0, 1E-5 / B 1000, 1000 (by hand): grand mean 500.0000025, SSB = 4 * 499.9999975^2 =
  // 999999.99 = MSB; SSW = 2 * (5E-6)^2 = 5E-11, MSW = 2.5E-11; F = 3.99999996E16.
  const Page steep = AnovaPage(FiguresOf({{"A", "0"}, {"A", "1E-5"}, {"B", "1000"}, {"B", "1000"}}),
                               AnovaView::kSummary);
  EXPECT_EQ(PageRows(steep, 13, 13).substr(59), " 4.0000E+16\n");
}

// Mean squares of 4.7E-8 and 5E-9 were written 0.0000 beside F = 9.3333; values of 1E-4 show
// their digits with an exponent. A 4, 5 / B 3, 4 / C 1, 2 (times 1E-4), as in the worked case
// of the sums: SSB = 28/3 E-8, SSW = 1.5E-8, F = 28/3 (hand).
TEST(AnovaPage, ASumThatIsNotZeroIsNotWrittenAsZero) {
  const Page page = AnovaPage(FiguresOf({{"A", ".0004"},
                                         {"A", ".0005"},
                                         {"B", ".0003"},
                                         {"B", ".0004"},
                                         {"C", ".0001"},
                                         {"C", ".0002"}}),
                              AnovaView::kSummary);
  const std::string expected =
      "Between     9.33333333333E-08      2    4.66666666667E-08    9.3333\n"
      "Within      1.50000000000E-08      3    5.00000000000E-09\n";
  EXPECT_EQ(PageRows(page, 13, 14), expected) << LineDiff(expected, PageRows(page, 13, 14));
  // The grand mean 0.0003 shows a digit in the fixed picture and keeps it.
  EXPECT_EQ(PageRows(page, 7, 7), "GrandMean:          0.0003\n");
}

}  // namespace
}  // namespace tabulor
