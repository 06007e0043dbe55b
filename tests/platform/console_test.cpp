/*
 * Checks that printed text starts at the cursor, moves it on by the characters shown, and takes
 * the colours set before the call.
 */
#include "platform/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulor {
namespace {

TEST(ConsolePrint, WritesFromTheCursorAndCutsAtColumn80) {
  struct Case {
    const char* what;
    int col;
    std::string text;
    std::string row;  // row 5 after, as the hand places the text in 80 blanks
    // Runs to 81, one past the last column, and stays there however much text was cut.
    int cursorAfter;
  };
  const std::string blanks(80, ' ');
  // From column 79 only columns 79 and 80 are left, so "wxyz" shows "wx" and the cursor ends at
  // 81, not 83.
  const std::vector<Case> cases = {
      {"inside the row", 3, "abc", "  abc" + std::string(75, ' '), 6},
      {"nothing", 10, "", blanks, 10},
      {"ending in column 80", 78, "xyz", std::string(77, ' ') + "xyz", 81},
      {"passing column 80 is cut", 79, "wxyz", std::string(78, ' ') + "wx", 81},
      {"at column 81 nothing shows", 81, "abc", blanks, 81},
      {"a whole row from column 1", 1, std::string(80, 'q'), std::string(80, 'q'), 81},
      {"longer than a row", 1, std::string(200, 'r'), std::string(80, 'r'), 81},
  };
  for (const Case& c : cases) {
    Console console;
    console.Locate(5, c.col);
    console.Print(c.text);
    EXPECT_EQ(console.screen().RowText(5), c.row) << c.what;
    EXPECT_EQ(console.CursorRow(), 5) << c.what;
    EXPECT_EQ(console.CursorColumn(), c.cursorAfter) << c.what;
    // Cut text must be dropped, not wrapped: 200 characters carried on would fill row 6 too.
    EXPECT_EQ(console.screen().RowText(4), blanks) << c.what;
    EXPECT_EQ(console.screen().RowText(6), blanks) << c.what;
  }
}

TEST(ConsolePrint, TwoWritesFollowEachOtherInTheirOwnColours) {
  Console console;
  console.Locate(2, 1);
  console.SetColour(1, 7);
  console.Print("ab");
  console.SetColour(15, 4);
  console.Print("cd");
  const Screen& screen = console.screen();
  EXPECT_EQ(screen.At(2, 2), (Cell{'b', 1, 7}));
  EXPECT_EQ(screen.At(2, 3), (Cell{'c', 15, 4}));
  EXPECT_EQ(screen.At(2, 4), (Cell{'d', 15, 4}));
  // The cell after the text keeps the start's blank and colours.
  EXPECT_EQ(screen.At(2, 5), Cell{});
  // Four characters from column 1 end here, so changing colours between writes must not move the
  // cursor.
  EXPECT_EQ(console.CursorColumn(), 5);
}

}  // namespace
}  // namespace tabulor
