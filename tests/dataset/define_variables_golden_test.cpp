// Define's prompts, menus and refusals on rows 2 and 3 above the grid.
#include <gtest/gtest.h>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "platform/terminal.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

TEST(DefineVariablesScreen, PromptsMenusAndRefusals) {
  struct Case {
    bool withDataSet;  // AGE, NAME and SEX with two records, else no variables
    const char* keys;  // the script ends with the last question waiting
    const char* golden;
    int beeps;
  };
  const Case cases[] = {
      // Width (field at 27), name (prompt at 35, field at 50) and type (62, field at 76).
      {false, "<ret>AGE<ret>", "define_type_prompt.txt", 0},
      // Width 11: the message at column 11 of row 3, the width asked again with 8 offered.
      {false, "11<ret>", "define_width_refused.txt", 1},
      // Modify, then the Change menu at column 18 with Add highlighted.
      {true, "<right><ret>", "define_change_menu.txt", 0},
      // Delete of an unknown name: the error on row 3, the prompt at column 40 asked again.
      {true, "<right><ret><right><ret>AREA<ret>", "define_delete_not_found.txt", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    testing::HeadlessProgram hp;
    if (c.withDataSet) testing::AddFileExample(hp.data());
    BuildGridFrame(hp.data());
    DrawGridHeader(hp.program.session, hp.program.data);
    DrawGrid(hp.program.session, hp.program.data, hp.program.editor);
    hp.Type(c.keys);
    EXPECT_THROW(
        DefineVariables(hp.program.session, hp.program.data, hp.program.editor, hp.program.define),
        RunStopped);
    EXPECT_TRUE(testing::MatchesGolden("dataset", c.golden, hp.screen()));
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

}  // namespace
}  // namespace tabulor
