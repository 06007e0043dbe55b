#include "text/number_picture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tabulor {
namespace {

struct Case {
  double value;
  std::string picture;
  std::string expected;
};

void ExpectPictures(const Case* first, const Case* last) {
  for (const Case* c = first; c != last; ++c) {
    SCOPED_TRACE("value " + std::to_string(c->value) + " in \"" + c->picture + "\"");
    EXPECT_EQ(FormatPicture(c->picture, c->value), c->expected);
  }
}

TEST(FormatPicture, WorkedExamples) {
  // The documented example table of number pictures, blanks written out; only the exponent
  // letter E is our choice.
  const Case cases[] = {
      {5, "###", "  5"},
      {1234, "###", "%1234"},
      {-5, "###", " -5"},
      {0.5, "####.###", "   0.500"},
      {-12.5, "####.###", " -12.500"},
      {-2.5, "##.###-", " 2.500-"},
      {0.25, "##.###-", " 0.250 "},
      {123.4, "##.###-", "%123.400 "},
      {-0.5, "#.######-", "0.500000-"},
      {1, "#.######-", "1.000000 "},
      {123.456, "######^^^^", " 12346E-02"},
      // Also from the rules' text: rounding can widen the field.
      {9999.9996, "####.###", "%10000.000"},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, PicturesOfTheProgram) {
  // Each expected text worked by hand from the rules: |V| rounded to n places, integer part
  // right-aligned in the m positions, a 0 before the point when a position is free, the sign
  // in front (taking a position) or in the trailing place, other characters kept.
  const Case cases[] = {
      {200, "###", "200"},
      {0, "###", "  0"},
      {17, "       ###", "        17"},
      {5, "###        ", "  5        "},
      {1234, "###        ", "%1234        "},
      {3.14159, "####.###", "   3.142"},
      {12.34567, "###.####", " 12.3457"},
      {-1.5, "###.####", " -1.5000"},
      {-0.25, "###.####", " -0.2500"},
      {2.25, "###.####   ", "  2.2500   "},
      {12.5, "###.####-", " 12.5000 "},
      {-3.84146, "###.####-", "  3.8415-"},
      {2.101, "##.###-", " 2.101 "},
      {-10.25, "##.###-", "10.250-"},
      {-0.816497, "#.######-", "0.816497-"},
      {0.9999999, "#.######-", "1.000000 "},
      {0.5, "#.####-  ", "0.5000   "},
      {-0.12345, "#.####-  ", "0.1235-  "},
      {1234.5, "##########.####", "      1234.5000"},
      {98765.4321, "#############.####", "        98765.4321"},
      {-42.125, "##########.####-", "        42.1250-"},
      {7, "##########.####-  ", "         7.0000   "},
      {0.5, "##########.######-", "         0.500000 "},
      {-1.25, "##########.######-", "         1.250000-"},
      {12345678901.5, "##########.######-", "%12345678901.500000 "},
      // Digits x 10^exponent give V: 12346 x 10^2 = 1234600 for 1234567; 12300 x 10^-8.
      {1234567, "######^^^^", " 12346E+02"},
      {-0.000123, "######^^^^", "-12300E-08"},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, PicturesBuiltFromASampleValue) {
  // Pictures as the value-picture rule builds them: from .25 (no integer position), from a
  // nine-digit whole number (point without decimals) and from the range 7.
  const Case cases[] = {
      {0.25, ".########-", ".25000000 "},
      {-0.3, ".########-", ".30000000-"},
      {0.999999999, ".########-", "%1.00000000 "},
      {123456789, "#########.", "123456789."},
      {4.5, "#.#######-", "4.5000000 "},
      {-0.5, "#.###", "-.500"},  // the minus takes the only position, so no 0
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, RoundsHalvesAwayFromZeroOnTheDecimalDigits) {
  // Each value is the decimal its literal shows; a binary rounding would give the other result
  // for 1.005 (stored just below) and 2.675.
  const Case cases[] = {
      {2.5, "#", "3"},
      {-2.5, "##", "-3"},
      {0.125, "#.##", "0.13"},
      {1.005, "#.##", "1.01"},
      {2.675, "#.##", "2.68"},
      {0.0005, "#.###", "0.001"},
      {0.00049, "#.###", "0.000"},
      {0.9996, "#.###", "1.000"},
      {0.4, "###", "  0"},
      {99.5, "##", "%100"},
      {-99.5, "###", "%-100"},
      // A value that rounds to zero is written without a minus sign.
      {-0.0001, "#.##", "0.00"},
      {-0.0004, "##.###-", " 0.000 "},
      {-0.0, "###", "  0"},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, ExponentForm) {
  // The sign position comes first unless the sign trails; digits x 10^exponent give V.
  const Case cases[] = {
      // 9.99996 rounded to five digits carries: 10000 x 10^-3.
      {9.99996, "######^^^^", " 10000E-03"},
      {-1.5e-5, "######^^^^", "-15000E-09"},
      {1e10, "######^^^^", " 10000E+06"},
      // Zero: zeros and exponent +00, without a sign.
      {0, "######^^^^", " 00000E+00"},
      {-0.0, "######^^^^", " 00000E+00"},
      // A third exponent digit widens the field: 10000 x 10^196 = 1E+200.
      {1e200, "######^^^^", "% 10000E+196"},
      {1e-200, "######^^^^", "% 10000E-204"},
      // With a point: 1.23 x 10^2; with a trailing sign all integer positions hold digits.
      {123.456, "##.##^^^^", " 1.23E+02"},
      {-123.456, "##.##^^^^-", "12.35E+01-"},
      {123.456, "##.##^^^^-", "12.35E+01 "},
      // Five "^" hold three exponent digits, so such values fit: 1.00 x 10^200, 1.2 x 10^-5.
      {1e200, "#.##^^^^^-", "1.00E+200 "},
      {-1.5e-300, "#.##^^^^^-", "1.50E-300-"},
      {1.2e-5, "#.#^^^^^-", "1.2E-005 "},
      {1e200, "#####^^^^^", " 1000E+197"},
      {0, "#####^^^^^", " 0000E+000"},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, KeepsTheCharactersAroundTheField) {
  const Case cases[] = {
      {12, "n=###;", "n= 12;"},
      {1234, "[##]", "[%1234]"},
      {-1.5, "x ##.# y", "x -1.5 y"},
      {2, "#.# and ###", "2.0 and ###"},  // only the first field is a field
      {-2, "(##-)", "( 2-)"},
      // A picture without digit positions has an empty field at its end.
      {5, "abc", "abc%5"},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

TEST(FormatPicture, ValueWithoutANumberLeavesTheFieldBlank) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {inf, "ab####.##cd", "ab       cd"},
      {-inf, "##.###-", "       "},
      {nan, "######^^^^", "          "},
  };
  ExpectPictures(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace tabulor
