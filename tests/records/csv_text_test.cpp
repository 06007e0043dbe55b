#include "records/csv_text.hpp"

#include <gtest/gtest.h>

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

TEST(FormulaGuard, ProtectsFormulaStartsAndGivesEveryTextBack) {
  struct Case {
    const char* text;
    const char* guarded;
  };
  const Case cases[] = {
      {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
      {"+1 555", "'+1 555"},
      {"-", "'-"},
      {"@here", "'@here"},
      // An apostrophe in front is doubled, so that taking one off is always right.
      {"'=x", "''=x"},
      {"'quoted'", "''quoted'"},
      {"plain", "plain"},
      {"a=b", "a=b"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuardFormula(c.text), c.guarded) << c.text;
    EXPECT_EQ(UnguardFormula(c.guarded), c.text) << c.guarded;
  }
  // What spreadsheets write themselves comes in unchanged.
  EXPECT_EQ(UnguardFormula("'plain"), "'plain");
}

TEST(CsvField, QuotesOnlyWhereNeeded) {
  struct Case {
    const char* text;
    char delimiter;
    const char* field;
  };
  const Case cases[] = {
      {"plain", ',', "plain"},
      {"Smith, John", ',', "\"Smith, John\""},
      {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
      {"two\nlines", ',', "\"two\nlines\""},
      {"cr\r", ',', "\"cr\r\""},
      {"  padded", ',', "\"  padded\""},
      {"trailing ", ',', "\"trailing \""},
      {"a;b", ';', "\"a;b\""},
      {"a;b", ',', "a;b"},
      {"", ',', ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvField(c.text, c.delimiter), c.field) << c.text;
  }
}

// A CSV header that held "\x1b]0;title\x07" retitled the terminal when import named it.
TEST(EscapeControlCodes, ShowsEveryControlCodeAndStrayByteAsHex) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain, with blanks", "plain, with blanks"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"tab\tline\ncr\r", "tab\\x09line\\x0acr\\x0d"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      // U+009B is the one-character CSI that some terminals obey; its two bytes are shown.
      {"csi\xc2\x9b"
       "2J",
       "csi\\xc2\\x9b2J"},
      // Letters beyond ASCII stay, even right after an escaped code.
      {"M\xc3\xbcller \xe2\x82\xac \x1b\xc3\xa9", "M\xc3\xbcller \xe2\x82\xac \\x1b\xc3\xa9"},
      {"no UTF-8 \xfc"
       "x",
       "no UTF-8 \\xfcx"},
      {"cut off \xe2\x82", "cut off \\xe2\\x82"},
      {"back\\slash", "back\\slash"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeControlCodes(c.text), c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace tabulor
