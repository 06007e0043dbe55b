#include "text/page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "text/printout.hpp"

namespace tabulor {
namespace {

TEST(Page, PutWritesLikeTheConsoleAndCutsAtColumn80) {
  Page page;
  EXPECT_EQ(std::string(80, ' '), page.Row(4));
  page.Put(4, 1, "Mean: 12");
  page.Put(4, 7, "34");
  page.Put(23, 75, "1234567890");
  EXPECT_EQ("Mean: 34" + std::string(72, ' '), page.Row(4));
  EXPECT_EQ(std::string(74, ' ') + "123456", page.Row(23));
}

TEST(ScreenCopy, IndentsColumns1To77AndMakesBoxLinesPrintable) {
  Page page;
  page.Put(5, 1, "\xB3 a \xC4\xC5\xBF");
  page.Put(5, 77, "xyz");
  const Printout copy = ScreenCopy(page);
  ASSERT_EQ(3u + 20u + 1u, copy.size());
  EXPECT_EQ(" ", copy[0].text);
  EXPECT_EQ("   " + std::string(77, ' '), copy[3].text);
  EXPECT_EQ("   | a -++" + std::string(69, ' ') + "x", copy[4].text);
  EXPECT_EQ("\f", copy.back().text);
}

// Row 3 is not copied, so the reasons for blank figures follow the rows on paper.
TEST(ScreenCopy, PrintsTheNotesAfterTheRows) {
  Page page;
  page.notes = {"Standard deviation is 0: no z midpoints.", std::string(80, 'n')};
  const Printout copy = ScreenCopy(page);
  ASSERT_EQ(3u + 20u + 2u + 1u, copy.size());
  EXPECT_EQ("   Standard deviation is 0: no z midpoints.", copy[23].text);
  // A note longer than 77 columns is not indented, so that it keeps to one line of paper.
  EXPECT_EQ(std::string(80, 'n'), copy[24].text);
  EXPECT_EQ("\f", copy.back().text);
}

TEST(PrinterBytes, EndsEachLineAndContinuesOneLongerThanItsWidth) {
  const Printout printout = {{"abcdefg", 3},
                             {"\x0F"
                              "abc",
                              3},
                             {"", 80}};
  EXPECT_EQ(
      "abc\r\ndef\r\ng\r\n\x0F"
      "abc\r\n\r\n",
      PrinterBytes(printout));
}

// Each expected text and column by hand: a line end sets the column to 0, a control code takes
// none, and the printer reaches the width before the character that would pass it.
TEST(WrappedForPrinter, CarriesTheColumnAcrossTextsAndBreaksAtTheWidth) {
  struct Case {
    const char* text;
    int width;
    int columnBefore;
    const char* bytes;
    int columnAfter;
  } cases[] = {
      {"abc", 5, 3, "ab\r\nc", 1},
      {"ab", 5, 1, "ab", 3},
      {"ab\n", 80, 0, "ab\n", 0},
      {"a\r\nbcd", 3, 2, "a\r\nbcd", 3},
      {"\x1B"
       "Eab",
       3, 1,
       "\x1B"
       "Ea\r\nb",
       1},
      {"\f", 80, 7, "\f", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int column = c.columnBefore;
    EXPECT_EQ(WrappedForPrinter(c.text, c.width, column), c.bytes);
    EXPECT_EQ(column, c.columnAfter);
  }
}

}  // namespace
}  // namespace tabulor
