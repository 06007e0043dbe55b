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

}  // namespace
}  // namespace tabulor
