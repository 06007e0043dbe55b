#include "distribution/value_picture.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/number_picture.hpp"

namespace tabulor {
namespace {

TEST(ValuePicture, FollowsTheDigitsOfTheSample) {
  // The examples given with the rule, and the 2, 4, 4, 4, 5, 5, 7, 9 report's range 7.
  struct Case {
    double sample;
    const char* picture;
  } cases[] = {
      {123.45, "###.#####-"},     {1234, "####.####-"},
      {-5.5, "##.######-"},        // the sign takes a digit position
      {0.25, ".########-"},        // no digit before the point of a number below 1
      {12345.6789, "#####.####"},  // ten characters already: finished
      {123456789, "#########."},   // a point makes ten: finished
      {7, "#.#######-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    EXPECT_EQ(ValuePicture(c.sample), c.picture);
  }
}

TEST(Parted, TextsKeepABlankBetweenThemAndEndByThePrintedColumn77) {
  struct Case {
    const char* what;
    PlacedRow row;
    bool parted;
  } cases[] = {
      {"a blank between", {{1, "abc"}, {5, "def"}}, true},
      {"touching", {{1, "abcd"}, {5, "efg"}}, false},
      {"the next text's own blank parts them", {{1, "abcd"}, {5, " fg"}}, true},
      {"written over", {{1, "abcde"}, {5, "x"}}, false},
      {"an empty text writes nothing", {{1, "abcd"}, {5, ""}, {7, "x"}}, true},
      {"up to column 77", {{72, "abcdef"}}, true},
      // Print would cut the last character: a trailing minus sign, say.
      {"past column 77", {{73, "abcdef"}}, false},
      {"only blanks past column 77", {{72, "abcdef   "}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PlacedRow> rows = {c.row};
    EXPECT_EQ(Parted(rows), c.parted);
  }
}

TEST(FittingLayout, KeepsThePictureWhereTheFiguresArePartedAndReplacesItOtherwise) {
  struct Case {
    const char* what;
    std::string picture;
    double wider;
    std::vector<double> figures;  // each at column 11, with "x" at column 22
    std::string chosen;
  } cases[] = {
      // The sample's picture serves: kept.
      {"ordinary", "#.#######-", 7, {5, 2.5}, "#.#######-"},
      // A figure widened with "%" is misread even where it keeps clear of the next: 12 in
      // "#.#-" was "%12.0 ". The wider sample's picture widens it too; two integer digits hold it.
      {"widened but parted", "#.#-", 7, {12}, "##.######-"},
      // X = 1.5, 2: the range .5 gave no integer digit, and the mean read "%1.75000000".
      {"mean above the sample", ".########-", 2, {1.75, 2, 1.5}, "#.#######-"},
      // X = -3.5, .5, -1.5, .25: the highest .5 gave the picture, the mean read "%1.06250000-".
      {"negative-dominant", ".########-", -3.5, {-1.0625, -3.5, 4}, "##.######-"},
      // X = 100000.5, 1.25: the range 99999.25 gave five integer digits for a highest of six.
      {"highest wider than the range", "#####.###-", 99999.25, {100000.5, 50000.875}, "######.##-"},
      // Three exponent digits fit no picture of four exponent places without "%".
      {"exponents of three digits", "######.##-", 1e100, {1e100, 0}, "#.##^^^^^-"},
      // The paired report's x = -2.75, .25, -1.25: .25 gave no integer digit, so -1.25 ran into
      // the next column; the picture of -2.75 takes it.
      {"lowest below the picture", ".########-", -2.75, {-1.25, -2.75, 0.25}, "##.######-"},
      // Ten digits fit no fixed picture of ten columns: an exponent picture.
      {"too many digits", "###########.-", 10999999998, {9999999999, -999999999}, "#.###^^^^-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureLayout layout = [&](const std::string& picture) {
      std::vector<PlacedRow> rows;
      for (double figure : c.figures)
        rows.push_back({{11, FormatPicture(picture, figure)}, {22, "x"}});
      return rows;
    };
    const FittedLayout fitted = FittingLayout(c.picture, c.wider, layout);
    EXPECT_EQ(fitted.picture, c.chosen);
    // The rows come laid out in the chosen picture, not in the last one tried.
    ASSERT_EQ(fitted.rows.size(), c.figures.size());
    for (std::size_t i = 0; i < c.figures.size(); ++i)
      EXPECT_EQ(fitted.rows[i][0].text, FormatPicture(c.chosen, c.figures[i]));
  }
}

TEST(ZeroToInputPrecision, ZeroWhereTheSumIsRoundingNoise) {
  struct Case {
    std::vector<double> values;
    double sum;
    double shown;
  } cases[] = {
      // 4 decimals: a sum within 0.00005 of 0 is 0.
      {{-0.0004, 0.0003, -0.0001, 0.0002}, -5.421010862427522e-20, 0},
      {{-0.0004, 0.0003, 0.0002}, 9.9999999999999964e-05, 9.9999999999999964e-05},
      {{0.1, 0.2}, 0.30000000000000004, 0.30000000000000004},
      {{1e-10, -0.5e-10}, 0.5e-10, 0.5e-10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(ZeroToInputPrecision(c.sum, c.values), c.shown);
  }
}

}  // namespace
}  // namespace tabulor
