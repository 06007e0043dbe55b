#include "text/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tabulor {
namespace {

TEST(IsCompleteNumber, TheWholeTextMustBeOneNumber) {
  struct Case {
    const char* text;
    bool number;
  };
  const Case cases[] = {
      {"12", true},    {" 12 ", true},   {"-4.5", true},    {"+5", true},   {".5", true},
      {"5.", true},    {"1e3", true},    {"2.5E-04", true}, {"", false},    {" ", false},
      {".", false},    {"-", false},     {"1e", false},     {"1,5", false}, {"1 2", false},
      {"12ab", false}, {"0x10", false},  {"inf", false},    {"nan", false}, {"1d5", false},
      {"--1", false},  {"1e999", false},  // beyond double: no number the program holds
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCompleteNumber(c.text), c.number) << "'" << c.text << "'";
  }
}

TEST(TextToNumber, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    std::string text;
    double expected;
  };
  const double largest = std::numeric_limits<double>::max();
  // Expected values are the C++ literals of the digits read, i.e. the correctly rounded double.
  const Case cases[] = {
      // The documented cases.
      {"  12", 12},
      {"12-", 12},
      {"1.5.2", 1.5},
      {"1 2", 12},
      {"", 0},
      {"-", 0},
      {"  -4.5", -4.5},
      {"1-2", 1},
      {"12ab", 12},
      {"1E3", 1000},
      {"1D3", 1000},
      {"1E", 1},
      {"1E+", 1},
      {"1E-", 1},
      // Lower-case exponent letters are accepted.
      {"1e3", 1000},
      {"2.5d-2", 0.025},
      // Blanks anywhere, also after the sign and in the exponent.
      {"- 4 . 5", -4.5},
      {"1 E - 3", 0.001},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"0000.000123", 0.000123},
      // No digits: 0, even with an exponent.
      {".", 0},
      {"--5", 0},
      {"E5", 0},
      {"abc", 0},
      {"-0", 0},
      // Correct decimal conversion, not digit-by-digit accumulation.
      {"0.1", 0.1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1.7976931348623157E308", largest},
      {"4.9E-324", std::numeric_limits<double>::denorm_min()},
      {"12345678901234567890E-25", 12345678901234567890E-25},
      // Out of range: the largest double with its sign, or 0.
      {"1E400", largest},
      {"-1E400", -largest},
      {"1E99999999999999999999999999", largest},
      {"1E-400", 0},
      {"-1E-99999999999999999999999999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(TextToNumber(c.text), c.expected);
  }
}

TEST(TextToNumber, CountsPlacesOfLongDigitStrings) {
  // 500 zeros after the point, then 1, then E+501: the value is exactly 1.
  std::string text = "." + std::string(500, '0') + "1E+501";
  EXPECT_EQ(TextToNumber(text), 1.0);
  // 400 digits before the point overflow into the largest double.
  EXPECT_EQ(TextToNumber(std::string(400, '9')), std::numeric_limits<double>::max());
}

TEST(TextToNumber, ZeroHasNoSign) {
  // A negative zero would turn a later division into -inf and a sign test into "negative".
  for (const char* text : {"-0", "-0.000", "-1E-400"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(std::signbit(TextToNumber(text)));
  }
}

TEST(NumberToText, DoublePrecision) {
  struct Case {
    double number;
    std::string expected;
  };
  const Case cases[] = {
      // The documented forms: a blank or "-" in front, no point for whole numbers, no 0 before
      // the point.
      {0, " 0"},
      {12, " 12"},
      {-7, "-7"},
      {0.25, " .25"},
      {-0.5, "-.5"},
      {123.45, " 123.45"},
      {123456789012.0, " 123456789012"},
      // 0.1 + 0.2 is shortest as 0.30000000000000004 (17 digits); to 16 digits it is .3.
      {0.1 + 0.2, " .3"},
      // 1/3 to 16 significant digits.
      {1.0 / 3.0, " .3333333333333333"},
      // Fixed form up to 16 integer digits and down to .0001; exponent form beyond.
      {1e15, " 1000000000000000"},
      {1e16, " 1E+16"},
      {-1.5e20, "-1.5E+20"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {-1.25e-7, "-1.25E-07"},
      {1e300, " 1E+300"},
      {std::numeric_limits<double>::denorm_min(), " 5E-324"},
      // 2^129 - 2^76 = 680564733841876851368885488949213003776 rounds to 6.805647338418769E+38,
      // which reads as 2^129; the shortest text of 2^129 has 15 digits.
      {-std::nextafter(std::ldexp(1.0, 129), 0.0), "-6.80564733841877E+38"},
      // No text for a value without a number.
      {std::numeric_limits<double>::infinity(), ""},
      {-std::numeric_limits<double>::infinity(), ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberToText(c.number), c.expected);
  }
}

TEST(NumberToText, SinglePrecision) {
  struct Case {
    float number;
    std::string expected;
  };
  const Case cases[] = {
      // Shortest float digits: 0.1f is not written as .100000001.
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      // 3.1415927 (the shortest float form, 8 digits) to 7 digits.
      {3.14159265f, " 3.141593"},
      {1234567.0f, " 1234567"},
      // 2^24 has eight digits: exponent form with 7.
      {16777216.0f, " 1.677722E+07"},
      {-0.5f, "-.5"},
      {0.0f, " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberToText(c.number), c.expected);
  }
}

TEST(NumberToText, Integers) {
  struct Case {
    int number;
    std::string expected;
  };
  const Case cases[] = {
      {0, " 0"},
      {200, " 200"},
      {-5, "-5"},
      {std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberToText(c.number), c.expected);
  }
}

TEST(NumberToText, TextReadsBackAsTheSameNumber) {
  // Numbers of at most 16 significant digits in each form survive the round trip exactly.
  const double numbers[] = {0.25,
                            -1.5e20,
                            1e-5,
                            1234567890123456.0,
                            -0.0001,
                            6.02214076e23,
                            std::numeric_limits<double>::max()};
  for (double number : numbers) {
    std::string text = NumberToText(number);
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToNumber(text), number);
  }
}

}  // namespace
}  // namespace tabulor
