// The main menu as the user first meets it after the title, with and without a table file.
#include <gtest/gtest.h>

#include "app/start_up.hpp"
#include "platform/terminal.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

TEST(MainMenuScreen, AfterTheTitle) {
  struct Case {
    const char* missing;  // a table file left out, or ""
    const char* golden;
    int beeps;
  };
  // The bar on row 1 with Define highlighted, the empty grid on rows 4 to 23 and key-help
  // line 1; a missing table is named once on row 3.
  const Case cases[] = {
      {"", "main_menu.txt", 0},
      {"ChiSqr.Tbl", "main_menu_table_missing.txt", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.files.files.erase(c.missing);
    hp.Type("<ret>");  // leaves the title; the script then ends at the main menu
    EXPECT_THROW(RunProgram(hp.program), RunStopped);
    EXPECT_TRUE(testing::MatchesGolden("app", c.golden, hp.screen()));
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

}  // namespace
}  // namespace tabulor
