// The editor: the grid with the current cell highlighted, its prompt and field on row 2.
#include <gtest/gtest.h>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "platform/terminal.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

TEST(EditDataScreen, GridWithTheCurrentCell) {
  testing::HeadlessProgram hp;
  testing::AddFileExample(hp.data());  // AGE, NAME and SEX; Smith and Jones
  BuildGridFrame(hp.data());
  DrawGridHeader(hp.program.session, hp.program.data);
  // Down to Jones, right to NAME: the prompt 'Line  2 NAME:' offers "Jones   " in a field at
  // column 15, and grid row 7 shows the NAME cell (columns 9 to 16) highlighted.
  hp.Type("<down><right>");
  EXPECT_THROW(EditData(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
  EXPECT_TRUE(testing::MatchesGolden("dataset", "edit_grid.txt", hp.screen()));
  EXPECT_EQ(hp.Beeps(), 0);
}

}  // namespace
}  // namespace tabulor
