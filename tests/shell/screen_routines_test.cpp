/*
 * Checks the clearing and drawing helpers against exact screen rows, filling rows beforehand where
 * a test must show what is erased and what survives.
 */
#include "shell/screen_routines.hpp"

#include <gtest/gtest.h>

#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

TEST(ScreenRoutines, ClearLineFromKeepsColumnEighty) {
  HeadlessProgram hp;
  hp.session().PrintAt(2, 1, std::string(80, 'x'));
  ClearLineFrom(hp.session(), 2, 14);
  // Columns 14 to 79 are blanked, 66 in all; column 80 keeps its x.
  EXPECT_EQ(hp.screen().RowText(2), std::string(13, 'x') + std::string(66, ' ') + "x");
}

TEST(ScreenRoutines, ClearLinesWithFirstAfterLastDoesNothing) {
  HeadlessProgram hp;
  hp.session().PrintAt(3, 1, "keep");
  hp.session().PrintAt(4, 1, "keep");
  // The range 4 to 3 is empty; both rows hold text so that clearing either would show.
  ClearLines(hp.session(), 4, 3);
  EXPECT_EQ(hp.Row(3), "keep");
  EXPECT_EQ(hp.Row(4), "keep");
}

TEST(ScreenRoutines, OneMomentPleaseDrawsTheBusyBox) {
  HeadlessProgram hp;
  OneMomentPlease(hp.session());
  const std::string left(26, ' ');
  EXPECT_EQ(hp.Row(12), left + "┌──────────────────────┐");
  EXPECT_EQ(hp.Row(13), left + "│ One moment please... │");
  EXPECT_EQ(hp.Row(14), left + "└──────────────────────┘");
}

TEST(ScreenRoutines, ShowTextLinePadsToEightyColumns) {
  HeadlessProgram hp;
  hp.session().PrintAt(3, 1, std::string(80, 'x'));
  ShowTextLine(hp.session(), 3, 1, "Printing...");
  // The text takes 11 columns and 69 blanks follow, so column 80 is overwritten too, unlike in
  // ClearLineFrom.
  EXPECT_EQ(hp.screen().RowText(3), "Printing..." + std::string(69, ' '));
}

}  // namespace
}  // namespace tabulor
