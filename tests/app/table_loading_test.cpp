// Start-up with table files missing or present: a missing file is reported once on row 3 and
// the program goes on to its main menu.
#include <gtest/gtest.h>

#include <string>

#include "app/start_up.hpp"
#include "platform/terminal.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

TEST(TableLoadingAtStartUp, ReportsAMissingFileOnceAndGoesOn) {
  struct Case {
    const char* missing;  // "" when all four are there
    std::string row3;
    int beeps;
  };
  const Case cases[] = {
      {"", "", 0},
      {"F5.Tbl", "Error -- table file missing or unusable: F5.Tbl.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.files.files.erase(c.missing);
    hp.Type("<ret>");  // leaves the title; the script then ends at the main menu
    EXPECT_THROW(RunProgram(hp.program), RunStopped);
    EXPECT_EQ(hp.Row(3), c.row3);
    EXPECT_EQ(hp.Beeps(), c.beeps);
    EXPECT_NE(hp.Row(1).find("Define"), std::string::npos);
    EXPECT_EQ(hp.program.tables.f5Loaded, std::string(c.missing).empty());
  }
}

}  // namespace
}  // namespace tabulor
