#include "crosstab/crosstab_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crosstab/crosstab_figures.hpp"
#include "support/data_set_fixture.hpp"
#include "support/screen_text.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::LineDiff;
using Rows = std::vector<std::pair<std::string, std::string>>;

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

// COLOUR (String, 6) against SIZE (String, 4).
CrosstabFigures FiguresOf(const Rows& rows) {
  DataSet data;
  testing::AddPairs(data, {"COLOUR", "String", 6}, {"SIZE", "String", 4}, rows);
  StatTables tables;
  testing::LoadShippedTables(tables);
  return CrosstabFiguresOf(data, tables, 1, 2);
}

// 7 X categories X1..X7 and 9 Y categories Y1..Y9; X i with Y j occurs 1 + 3 * ((i + j) mod 2)
// times, written last pair first.
Rows SevenByNine() {
  Rows rows;
  for (int j = 9; j >= 1; --j) {
    for (int i = 7; i >= 1; --i) {
      for (int n = 0; n < 1 + 3 * ((i + j) % 2); ++n)
        rows.push_back({"X" + std::to_string(i), "Y" + std::to_string(j)});
    }
  }
  return rows;
}

TEST(CrosstabPage, IndependentTwoByTwo) {
  // a, b, a, b against 1, 1, 2, 2: all counts 1, expected 2 * 2 / 4 = 1, chi-square 0, d.f. 1.
  const Page page = CrosstabPage(FiguresOf({{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}}), 0, 0);
  const std::string expected =
      "                      C r o s s t a b   A n a l y s i s\n"
      "\n"
      "X: COLOUR  Y: SIZE          d.f.:   1    Chi-Square:   0.0000  p > .10\n"
      "\n"
      "              a          b          Total\n"
      "\n"
      "1          O:   1          1          2\n"
      "           T:   1.0000     1.0000\n"
      "\n"
      "2          O:   1          1          2\n"
      "           T:   1.0000     1.0000\n"
      "\n"
      "      Totals:   2          2          4\n"
      "\n";
  EXPECT_EQ(PageRows(page, 4, 17), expected) << LineDiff(expected, PageRows(page, 4, 17));
  EXPECT_TRUE(page.notes.empty());
}

TEST(CrosstabPage, TheOffsetsChooseTheCategoriesShown) {
  // Observed counts 4 where i + j is odd, else 1 (see SevenByNine); Y1 totals 1+4+1+4+1+4+1 = 16.
  struct Case {
    std::int16_t columnOffset, rowOffset;
    int firstRow, lastRow;
    std::string rows;
  };
  const Case cases[] = {
      {.columnOffset = 5,
       .rowOffset = 0,
       .firstRow = 8,
       .lastRow = 11,
       .rows = "              X6         X7         Total\n"
               "\n"
               "Y1         O:   4          1         16\n"
               "           T:   2.4615     2.1538\n"},
      // The ninth Y category alone, then the totals. Column totals 5 * 1 + 4 * 4 = 21 (odd X) and
      // 5 * 4 + 4 * 1 = 24 (even X); expected 16 * 21 / 156 = 2.1538 and 16 * 24 / 156 = 2.4615.
      {.columnOffset = 0,
       .rowOffset = 8,
       .firstRow = 10,
       .lastRow = 14,
       .rows = "Y9         O:   1          4          1          4          1         16\n"
               "           T:   2.1538     2.4615     2.1538     2.4615     2.1538\n"
               "\n"
               "      Totals:  21         24         21         24         21        156\n"
               "\n"},
  };
  const CrosstabFigures figures = FiguresOf(SevenByNine());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columnOffset) + ", " + std::to_string(c.rowOffset));
    const Page page = CrosstabPage(figures, c.columnOffset, c.rowOffset);
    EXPECT_EQ(PageRows(page, c.firstRow, c.lastRow), c.rows)
        << LineDiff(c.rows, PageRows(page, c.firstRow, c.lastRow));
    EXPECT_EQ(PageRows(page, 4, 7), PageRows(CrosstabPage(figures, 0, 0), 4, 7));
  }
}

TEST(CrosstabPage, ScrolledPastTheCategoriesOnlyTotalsRemain) {
  // Two X categories scrolled right: no category column, the row totals and the grand total.
  const Page page = CrosstabPage(FiguresOf({{"a", "1"}, {"b", "1"}, {"a", "2"}}), 5, 0);
  const std::string expected =
      "              Total\n"
      "\n"
      "1          O:   2\n"
      "           T:\n"
      "\n"
      "2          O:   1\n"
      "           T:\n"
      "\n"
      "      Totals:   3\n";
  EXPECT_EQ(PageRows(page, 8, 16), expected) << LineDiff(expected, PageRows(page, 8, 16));
}

TEST(CrosstabPage, TheLargestChiSquareIsWholeAndSoIsItsPText) {
  // 10 x 10 categories, 20 records on each diagonal cell: chi-square 200 * 9 = 1800 with 81 d.f.,
  // beyond the table. It was widened to "%1800.0000", which left no room for "p: d.f. too large"
  // (shortened to "p: df too large"); in "####.###-" it keeps its 9 columns, and the p text fits.
  Rows rows;
  for (int k = 0; k < 10; ++k) {
    for (int i = 0; i < 20; ++i)
      rows.push_back({"C" + std::to_string(k), "R" + std::to_string(k)});
  }
  const CrosstabFigures figures = FiguresOf(rows);
  EXPECT_EQ(PageRows(CrosstabPage(figures, 0, 0), 6, 6),
            "X: COLOUR  Y: SIZE          d.f.:  81    Chi-Square: 1800.000  p: d.f. too large\n");
  const Printout printout = CrosstabPrintout(figures, false);
  ASSERT_GT(printout.size(), 4u);
  EXPECT_EQ(printout[4].text,
            "X: COLOUR  Y: SIZE  d.f.:  81  Chi-Square: 1800.000 p: d.f. too large");
  EXPECT_EQ(printout[4].width, 132);
}

TEST(CrosstabPrintout, WidthFollowsTheXCategoriesOrTheWideChoice) {
  struct Case {
    const char* what;
    Rows rows;
    bool wide;
    bool condensed;
  };
  auto categories = [](int count) {
    Rows rows;
    for (int i = 1; i <= count; ++i)
      rows.push_back({std::string(1, static_cast<char>('a' + i - 1)), "1"});
    return rows;
  };
  const Case cases[] = {
      {"two X categories", categories(2), false, false},
      {"two X categories, wide", categories(2), true, true},
      {"five X categories", categories(5), false, false},
      {"six X categories", categories(6), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Printout printout = CrosstabPrintout(FiguresOf(c.rows), c.wide);
    // The first line tests the printer at the normal width; condensed type is switched on
    // before the title and off (character 18) after the form feed in either form.
    ASSERT_GE(printout.size(), 4u);
    EXPECT_EQ(printout[0].text, "");
    EXPECT_EQ(printout[0].width, 80);
    EXPECT_EQ(printout[1].text == "\x0F", c.condensed);
    for (std::size_t i = 1; i < printout.size(); ++i)
      EXPECT_EQ(printout[i].width, c.condensed ? 132 : 80) << i;
    EXPECT_EQ(printout[printout.size() - 2].text, "\f");
    EXPECT_EQ(printout.back().text, "\x12");
  }
}

}  // namespace
}  // namespace tabulor
