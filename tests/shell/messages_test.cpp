/*
 * Checks messages on row 3 of a headless screen: ShowMessage draws and beeps, while
 * ShowErrorNotice also waits for a key and then clears the row.
 */
#include "shell/messages.hpp"

#include <gtest/gtest.h>

#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

TEST(ShowMessage, BlanksTheRowBeepsAndWritesAtItsColumn) {
  HeadlessProgram hp;
  hp.session().PrintAt(3, 1, "an old message that is long");
  ShowMessage(hp.session(), 3, 40, "Please enter Y for Yes or N for No.");
  // The 39 leading blanks prove that the old text in columns 1 to 27 was erased.
  EXPECT_EQ(hp.Row(3), std::string(39, ' ') + "Please enter Y for Yes or N for No.");
  EXPECT_EQ(hp.Beeps(), 1);
}

TEST(ShowErrorNotice, WaitsForANamedKeyAndClearsTheRow) {
  HeadlessProgram hp;
  hp.Type("x<ret>");
  ShowErrorNotice(hp.session(), "There are no records to analyze.");
  EXPECT_EQ(hp.Beeps(), 2);  // the notice, and the refused character
  EXPECT_EQ(hp.Row(3), "");
  EXPECT_EQ(hp.terminal.KeysLeft(), 0u);

  // With no keys typed, the wait throws RunStopped and leaves the notice on the screen to be read.
  HeadlessProgram shown;
  EXPECT_THROW(ShowErrorNotice(shown.session(), "There are no records to analyze."), RunStopped);
  EXPECT_EQ(shown.Row(3), "Error -- There are no records to analyze.  Press Return.");
}

}  // namespace
}  // namespace tabulor
