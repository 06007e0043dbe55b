// The quick reading of ordinary fields must give exactly what a correctly rounded conversion of
// the same number gives (glibc's strtod rounds correctly).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "text/number_text.hpp"

namespace tabulor {
namespace {

TEST(TextToNumber, AgreesWithCorrectRoundingOnFieldLikeTexts) {
  std::mt19937 random(20261222);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 200000; ++round) {
    std::string typed;  // as a field may hold it
    std::string plain;  // the same number for strtod
    typed.append(static_cast<std::size_t>(roll(3)), ' ');
    if (roll(3) == 0) {
      typed += '-';
      plain += '-';
    }
    int before = roll(12);
    int after = roll(4) == 0 ? -1 : roll(10);
    for (int d = 0; d < before; ++d) {
      char c = static_cast<char>('0' + roll(10));
      typed += c;
      plain += c;
    }
    if (after >= 0) {
      typed += '.';
      plain += '.';
      for (int d = 0; d < after; ++d) {
        char c = static_cast<char>('0' + roll(10));
        typed += c;
        plain += c;
      }
    }
    if (plain.find_first_of("0123456789") == std::string::npos) continue;
    if (roll(5) == 0) {
      int exponent = roll(60) - 30;
      typed += (roll(2) == 0 ? "E" : "D") + std::to_string(exponent);
      plain += "e" + std::to_string(exponent);
    }
    double expected = std::strtod(plain.c_str(), nullptr);
    if (expected == 0) expected = 0;  // no negative zero
    SCOPED_TRACE("'" + typed + "'");
    ASSERT_EQ(TextToNumber(typed), expected);
  }
}

// The one pass of CompleteNumber gives what the test of a complete number and the reading of
// TextToNumber give together, on texts of fields, of files, and of neither.
TEST(CompleteNumber, IsTheCompleteNumberTestAndTextToNumber) {
  std::mt19937 random(20270102);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string pieces[] = {"0", "1",  "7",   "9", ".", "-",  "+",         " ",
                                "e", "E5", "e-3", "x", ",", "00", "123456789", "9999999999999999"};
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    for (int k = 1 + roll(6); k > 0; --k)
      text += pieces[roll(16)];
    SCOPED_TRACE("'" + text + "'");
    const std::optional<double> read = CompleteNumber(text);
    ASSERT_EQ(read.has_value(), IsCompleteNumber(text));
    if (read) {
      ASSERT_EQ(*read, TextToNumber(text));
      ASSERT_EQ(std::signbit(*read), std::signbit(TextToNumber(text)));
    }
  }
}

}  // namespace
}  // namespace tabulor
