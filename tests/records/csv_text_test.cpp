#include "records/csv_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tabulor {
namespace {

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

}  // namespace
}  // namespace tabulor
