/*
 * Checks the string helpers and FloorMod against tables of literal results. The table tests name
 * the current input in a SCOPED_TRACE, so a failed EXPECT_EQ tells which row broke while the
 * remaining rows still run. Characters are single bytes, also above 127.
 */
#include "text/text_functions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tabulor {
namespace {

struct TextCase {
  std::string text;
  std::string expected;
};

TEST(TextFunctions, UpperCaseChangesOnlyLettersAToZ) {
  const TextCase cases[] = {
      {"abc xyz", "ABC XYZ"},
      {"a1 b2", "A1 B2"},
      // The neighbours of a and z (codes 96 and 123) and codes above 127 stay.
      {"`{@[", "`{@["},
      {"\x81z\xE9", "\x81Z\xE9"},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UpperCase(c.text), c.expected);
  }
}

// Leading blanks are not skipped: " abc" has its first blank at the start, so the word is empty.
TEST(TextFunctions, FirstWordIsTheTextBeforeTheFirstBlank) {
  const TextCase cases[] = {
      {" abc", ""},
      {"ab cd", "ab"},
      {"abc", "abc"},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstWord(c.text), c.expected);
  }
}

TEST(TextFunctions, RemoveBlanksRemovesEveryBlank) {
  const TextCase cases[] = {
      {"  a b  ", "ab"},
      {"   ", ""},
      {"ab", "ab"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RemoveBlanks(c.text), c.expected);
  }
}

// The built-in % truncates toward zero and would give -1 for -7 and 2.
TEST(TextFunctions, FloorModRoundsTheQuotientDown) {
  struct Case {
    std::int16_t a;
    std::int16_t b;
    std::int16_t expected;
  };
  // a - floor(a / b) * b: -7 / 2 = -3.5 rounds down to -4, so -7 + 8 = 1.
  const Case cases[] = {
      {7, 2, 1}, {-7, 2, 1}, {8, 2, 0}, {-8, 2, 0}, {0, 2, 0}, {-7, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " mod " + std::to_string(c.b));
    EXPECT_EQ(FloorMod(c.a, c.b), c.expected);
  }
}

TEST(TextFunctions, HorizontalLineIsCode196) {
  EXPECT_EQ(HorizontalLine(3), "\xC4\xC4\xC4");
  EXPECT_EQ(HorizontalLine(0), "");
}

TEST(TextFunctions, FillRoutinesWithWidth3) {
  struct Case {
    std::string text;
    std::string padded;
    std::string justified;
  };
  // A text longer than the width is treated differently: padding keeps "abcde" whole, justifying
  // keeps only its last three characters.
  const Case cases[] = {
      {"abcde", "abcde", "cde"},
      {"7", "7  ", "  7"},
      {"abc", "abc", "abc"},
      {"", "   ", "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // PadRight and JustifyRight change their argument in place, so each gets a fresh copy.
    std::string padded = c.text;
    PadRight(3, padded);
    EXPECT_EQ(padded, c.padded);
    std::string justified = c.text;
    JustifyRight(3, justified);
    EXPECT_EQ(justified, c.justified);
    // The forms that return the result must agree with the in-place ones.
    EXPECT_EQ(PaddedRight(c.text, 3), c.padded);
    EXPECT_EQ(JustifiedRight(c.text, 3), c.justified);
  }
}

}  // namespace
}  // namespace tabulor
