// The single distribution page as text, from the figures, with no screen and no keys.
#include "distribution/single_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distribution/page_text.hpp"
#include "distribution/single_figures.hpp"
#include "support/data_set_fixture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::PageRows;

const testing::VariableSpec kAge = {"AGE", "Numeric", 5};

Page PageOf(const std::vector<std::string>& values, const testing::VariableSpec& variable = kAge) {
  DataSet data;
  testing::AddValues(data, variable, values);
  return SingleDistributionPage(SingleDistributionFigures(data, 1));
}

TEST(SingleDistributionPage, LaysOutTheWorkedExample) {
  // 2, 4, 4, 4, 5, 5, 7, 9 typed out of order (by hand): mean 40 / 8 = 5, median (4 + 5) / 2,
  // mode 4, sd sqrt(32 / 7) = 2.1380899, se sd / sqrt(8) = 0.7559290, variance 4.5714, sum 40.
  // Range 7 gives the picture "#.#######-". Classes of width 0.7 from 2: midpoints 2.35 +
  // 0.7 (i - 1), z = (midpoint - 5) / 2.1380899, so class 1 is (2.35 - 5) / 2.138 = -1.239.
  const Page page = PageOf({"5", "2", "9", "4", "7", "4", "5", "4"});
  EXPECT_EQ(PageRows(page, 4, 23),
            "            S i n g l e   D i s t r i b u t i o n   A n a l y s i s\n"
            "\n"
            "Variable:  AGE\n"
            "\n"
            "Statistics                   MidPt z  MidPt Raw  Freq  Histogram\n"
            "--------------------         -------- ---------- ----  ---------------\n"
            "       n:   8                  -1.239 2.3500000     1  *\n"
            "    Mean: 5.0000000            -0.912 3.0500000     0\n"
            "  Median: 4.5000000            -0.585 3.7500000     3  ***\n"
            "    Mode: 4.0000000            -0.257 4.4500000     0\n"
            "  StdDev: 2.1380899             0.070 5.1500000     2  **\n"
            "  StdErr: 0.7559290             0.398 5.8500000     0\n"
            " Highest: 9.0000000             0.725 6.5500000     0\n"
            "  Lowest: 2.0000000             1.052 7.2500000     1  *\n"
            "   Range: 7.0000000             1.380 7.9500000     0\n"
            "                                1.707 8.6500000     1  *\n"
            "Variance:  45714E-04\n"
            "     Sum:  40000E-03\n"
            "\n"
            "\n");
  EXPECT_TRUE(page.notes.empty());
  EXPECT_EQ(SingleDistributionPicture(SingleDistributionFigures(
                testing::OneVariableData({"5", "2", "9", "4", "7", "4", "5", "4"}), 1)),
            "#.#######-");
}

TEST(SingleDistributionPage, BlankFiguresAndTheirNote) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::string note;
    int row;
    std::string text;  // the row, trailing blanks removed
  } cases[] = {
      // No spread: the z columns 30 to 37 stay blank; all three values in class 1 (range 0).
      {"no spread",
       {"5", "5", "5"},
       "Standard deviation is 0: no z midpoints.",
       10,
       PaddedRight("       n:   3", 38) + "5.0000000     3  ***"},
      // 1, 3, 2 times 1E200: the variance 1E400 is beyond double range.
      {"variance beyond double range",
       {"1E200", "3E200", "2E200"},
       "Out of range, so blank: Variance.",
       20,
       "Variance:"},
      // 1E308 and -1E308: the range 2E308 is beyond double range, and so the histogram; the
      // squares are taken on a smaller scale, so the standard deviation stays.
      {"range beyond double range",
       {"1E308", "-1E308"},
       "Out of range, so blank: Range, histogram, Variance.",
       18,
       "   Range:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Page page = PageOf(c.values, {"X", "Numeric", 6});
    EXPECT_EQ(page.notes, std::vector<std::string>{c.note});
    EXPECT_EQ(PageRows(page, c.row, c.row), c.text + "\n");
  }
}

// Equal values whose mean binary cannot hold keep a spread of rounding dust about it, which
// showed as z midpoints of -0.816 and a variance of 2.9E-33 (three 0.1), or a standard
// deviation of 2.048E+84 (ten 1E100). It is no spread: 0, and no z midpoints.
TEST(SingleDistributionPage, RoundingDustIsNoSpread) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::string stdDevRow, varianceRow, classRow;
  } cases[] = {
      {"three 0.1",
       {"0.1", "0.1", "0.1"},
       "  StdDev: .00000000",
       "Variance:  00000E+00",
       PaddedRight("       n:   3", 38) + ".10000000     3  ***"},
      {"ten 1E100", std::vector<std::string>(10, "1E100"), "  StdDev: 0.00E+000",
       "Variance:  00000E+00", PaddedRight("       n:  10", 38) + "1.00E+100    10  **********"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Page page = PageOf(c.values, {"X", "Numeric", 6});
    EXPECT_EQ(testing::PageText(page, 14, 1, 30), PaddedRight(c.stdDevRow, 30));
    EXPECT_EQ(PageRows(page, 20, 20), c.varianceRow + "\n");
    EXPECT_EQ(PageRows(page, 10, 10), c.classRow + "\n");
    EXPECT_EQ(page.notes, std::vector<std::string>{"Standard deviation is 0: no z midpoints."});
  }
}

// A value on an inner class bound counts in that class (classes by hand: W = 0.07, and 0.21,
// 0.42 and 0.49 are 3, 6 and 7 W above the lowest); they were counted in classes 4, 7 and 8.
TEST(SingleDistributionPage, AValueOnAClassBoundCountsInThatClass) {
  const Page page = PageOf({"0", ".7", ".21", ".42", ".49"}, {"X", "Numeric", 6});
  std::string counts;
  for (int row = 10; row <= 19; ++row)
    counts += testing::PageText(page, row, 51, 3);
  EXPECT_EQ(counts, "  1  0  1  0  0  1  1  0  0  1");
}

// Every figure is written whole in the picture the page chooses: none widened with "%" (the
// rows before are in the comments), each in its own columns.
TEST(SingleDistributionPage, EveryFigureFitsThePicture) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::string picture;
    std::string meanRow, lowestRow;
  } cases[] = {
      // Mean (-3.5 + .5 - 1.5 + .25) / 4 = -1.0625 (by hand); was "%1.06250000-", the highest
      // .5 having given a picture without integer digits.
      {"negative-dominant",
       {"-3.5", ".5", "-1.5", ".25"},
       "##.######-",
       "    Mean:  1.062500-           -0.992  2.900000-    0",
       "  Lowest:  3.500000-            0.304  0.500000-    0"},
      // Mean 1.75; was "%1.75000000", from the picture of the range .5.
      {"ordinary positive",
       {"1.5", "2"},
       "#.#######-",
       "    Mean: 1.7500000            -0.495 1.5750000     0",
       "  Lowest: 1.5000000             0.354 1.8750000     0"},
      // The highest 100000.5 was "%100000.500", from the picture of the range 99999.25.
      {"highest wider than the range",
       {"100000.5", "1.25"},
       "######.##-",
       "    Mean:  50000.88            -0.495  15001.14     0",
       "  Lowest:      1.25             0.354  75000.69     0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet data;
    testing::AddValues(data, {"X", "Numeric", 10}, c.values);
    const SingleFigures f = SingleDistributionFigures(data, 1);
    EXPECT_EQ(SingleDistributionPicture(f), c.picture);
    const Page page = SingleDistributionPage(f);
    EXPECT_EQ(PageRows(page, 11, 11), c.meanRow + "\n");
    EXPECT_EQ(PageRows(page, 17, 17), c.lowestRow + "\n");
    for (int row = 4; row <= 23; ++row)
      EXPECT_EQ(page.Row(row).find('%'), std::string::npos) << "row " << row;
  }
}

TEST(SingleDistributionPage, DoesNotDependOnTheOrderOfTheRecords) {
  const std::vector<std::string> values = {"3", "1", "9", "3", "2", "3", "2"};
  std::vector<std::string> reversed(values.rbegin(), values.rend());
  EXPECT_EQ(PageRows(PageOf(values), 4, 23), PageRows(PageOf(reversed), 4, 23));
}

}  // namespace
}  // namespace tabulor
