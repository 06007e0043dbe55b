/*
 * Checks in one table that LooksLikeCsv says yes to a .csv extension in any letter case or,
 * failing that, to a comma, semicolon or tab in the first line.
 */
#include "records/csv_lookalike.hpp"

#include <gtest/gtest.h>

namespace tabulor {
namespace {

TEST(LooksLikeCsv, ByItsNameOrTheDelimitersOfItsFirstLine) {
  struct Case {
    const char* name;
    const char* bytes;
    bool csv;
  };
  const Case cases[] = {
      {"people.csv", "", true},
      {"PEOPLE.Csv", "N\r\n", true},
      {"PEOPLE", "NAME,AGE\r\nAdams,19\r\n", true},
      {"PEOPLE", "NAME;AGE\r\n", true},
      {"PEOPLE", "NAME\tAGE\r\n", true},
      {"csv", "NAME\r\n", false},  // the extension, not the bare word
      {"PEOPLE", "T        N  \r\nNAME     AGE\r\n", false},
      {"PEOPLE", "T N\r\nA,B\r\n", false},  // only the first line counts
  };
  for (const Case& c : cases) {
    // Name and bytes together tell apart the cases that share the name PEOPLE.
    SCOPED_TRACE(std::string(c.name) + " / " + c.bytes);
    EXPECT_EQ(LooksLikeCsv(c.name, c.bytes), c.csv);
  }
}

}  // namespace
}  // namespace tabulor
