// The paired distribution page as text, from the figures, with no screen and no keys.
#include "distribution/paired_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "distribution/page_text.hpp"
#include "distribution/paired_figures.hpp"
#include "support/data_set_fixture.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::PageRows;
using Record = std::pair<std::string, std::string>;  // a score and its group

struct PairedPage : ::testing::Test {
  StatTables tables;
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables)); }

  PairedFigures FiguresOf(const std::vector<Record>& records, const char* x, const char* y) {
    DataSet data;
    testing::AddPairs(data, {"SCORE", "Numeric", 5}, {"SEX", "String", 3}, records);
    return PairedDistributionFigures(data, tables, 2, 1, x, y);
  }
};

TEST_F(PairedPage, LaysOutTheWorkedExample) {
  // M holds 1, 2, 3 and F 4, 5, 6, interleaved (by hand): means 2 and 5, sd 1, se 1 / sqrt(3);
  // t = -3 / sqrt(4 * (6 / 9) / 4) = -3.674 with 4 d.f., between the d.f. 4 columns 2.776 and
  // 3.747 of data/T.Tbl. Classes of width 0.2 from each group's lowest: midpoints 1.1 and 4.1
  // up; the values fall in classes 1, 5 and 10 of both, so those merged lines are "#".
  const PairedFigures f =
      FiguresOf({{"1", "M"}, {"4", "F"}, {"2", "M"}, {"5", "F"}, {"3", "M"}, {"6", "F"}}, "M", "F");
  const Page page = PairedDistributionPage(f);
  EXPECT_EQ(PageRows(page, 4, 23),
            "            P a i r e d   D i s t r i b u t i o n   A n a l y s i s\n"
            "\n"
            "Dependent: SCORE  Independent: SEX for M(x), F(y)\n"
            "\n"
            "t Ratio:  3.674-,    d.f.:  4,  0.050  > p >  0.020  (Two Tail)\n"
            "                                0.025  > p >  0.010  (One Tail)\n"
            "          (x)        (y)          ------(x)------ ------(y)------\n"
            "          M          F            MidPtRaw   Freq MidPtRaw   Freq  Histogram\n"
            "          ---------- ----------   ---------- ---- ---------- ----  ----------\n"
            "       n:   3          3          1.1000000     1 4.1000000     1  #\n"
            "    Mean: 2.0000000  5.0000000    1.3000000     0 4.3000000     0\n"
            "  Median: 2.0000000  5.0000000    1.5000000     0 4.5000000     0\n"
            "    Mode: 0.0000000  0.0000000    1.7000000     0 4.7000000     0\n"
            "  StdDev: 1.0000000  1.0000000    1.9000000     1 4.9000000     1  #\n"
            "  StdErr: 0.5773503  0.5773503    2.1000000     0 5.1000000     0\n"
            " Highest: 3.0000000  6.0000000    2.3000000     0 5.3000000     0\n"
            "  Lowest: 1.0000000  4.0000000    2.5000000     0 5.5000000     0\n"
            "   Range: 2.0000000  2.0000000    2.7000000     0 5.7000000     0\n"
            "                                  2.9000000     1 5.9000000     1  #\n"
            "\n");
  EXPECT_TRUE(page.notes.empty());
  EXPECT_EQ(PairedDistributionPicture(f), "#.#######-");
}

TEST_F(PairedPage, WhereTIsBlankOrWrittenWithAnExponent) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    std::string row8;  // trailing blanks removed
    std::vector<std::string> notes;
  } cases[] = {
      {"one record a group",
       {{"3", "M"}, {"5", "F"}},
       "t Ratio:        ,    d.f.:   ,  (Two Tail)",
       {"One record in each group: no degrees of freedom for t."}},
      {"no spread in either group",
       {{"3", "M"}, {"3", "M"}, {"5", "F"}, {"5", "F"}},
       "t Ratio:        ,    d.f.:  2,  (Two Tail)",
       {"No spread within either group: t cannot be computed."}},
      // Three 0.1 against six 0.1: their means differ by rounding alone and their spreads are
      // rounding dust; t was 2.494 with "0.050 > p > 0.020".
      {"equal values binary cannot hold",
       {{"0.1", "M"},
        {"0.1", "M"},
        {"0.1", "M"},
        {"0.1", "F"},
        {"0.1", "F"},
        {"0.1", "F"},
        {"0.1", "F"},
        {"0.1", "F"},
        {"0.1", "F"}},
       "t Ratio:        ,    d.f.:  7,  (Two Tail)",
       {"No spread within either group: t cannot be computed."}},
      // By hand: d = -10, S = 5E-5 each, V = 5E-5, t = -10 / sqrt(5E-5) = -1414.2: "1E+03-" in
      // the seven columns that "##.###-" would overflow; 2 d.f., beyond the last column 9.925
      // of data/T.Tbl.
      {"t with an exponent",
       {{"10", "M"}, {"10.01", "M"}, {"20", "F"}, {"20.01", "F"}},
       "t Ratio:  1E+03-,    d.f.:  2, p < 0.01  (Two Tail)",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Page page = PairedDistributionPage(FiguresOf(c.records, "M", "F"));
    EXPECT_EQ(PageRows(page, 8, 8), c.row8 + "\n");
    EXPECT_EQ(page.notes, c.notes);
  }
}

TEST_F(PairedPage, GroupsAreFoundWhereverTheirRecordsLie) {
  // The same groups in the records' order and reversed give the same page: the groups are
  // found in a sorted copy.
  std::vector<Record> records = {{"7", "B"}, {"1", "A"}, {"9", "C"}, {"4", "A"},
                                 {"2", "B"}, {"6", "A"}, {"3", "B"}};
  const Page page = PairedDistributionPage(FiguresOf(records, "A", "B"));
  std::vector<Record> reversed(records.rbegin(), records.rend());
  EXPECT_EQ(PageRows(page, 4, 23),
            PageRows(PairedDistributionPage(FiguresOf(reversed, "A", "B")), 4, 23));
  // A holds 1, 4, 6 and B 2, 3, 7 (C is neither): n 3 and 3, means 11 / 3 and 4; both ranges 5,
  // so classes of 0.5 from 1 and from 2: 1 and 2 in class 1 of each ("#"), 3 alone in class 2
  // of B ("y").
  EXPECT_EQ(PageRows(page, 13, 14),
            "       n:   3          3          1.2500000     1 2.2500000     1  #\n"
            "    Mean: 3.6666667  4.0000000    1.7500000     0 2.7500000     1  y\n");
}

}  // namespace
}  // namespace tabulor
