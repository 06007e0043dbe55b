// PageUp and PageDown in the grid editor at the edges of a page, as a user reaches them: the
// data set named on the command line, Edit from the main menu, then the keys. The screen tells
// where the editor stands: the prompt names the current record, grid row 1 the top one.
#include <gtest/gtest.h>

#include <string>

#include "app/start_up.hpp"
#include "platform/terminal.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

// AGE (Numeric, 3) holding 1 to count, as Save writes it.
std::string NumberedRecords(int count) {
  std::string file = "N   \r\nAGE \r\n--- \r\n";
  for (int r = 1; r <= count; ++r) {
    std::string number = std::to_string(r);
    std::string record = std::string(3 - number.size(), ' ') + number;
    record.resize(75, ' ');
    file += record + "\r\n";
  }
  return file;
}

std::string Repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i)
    keys += key;
  return keys;
}

TEST(GridPaging, APageIsSeventeenRecordsUpToTheFirstAndTheLast) {
  struct Case {
    const char* name;
    int records;
    std::string keys;  // in the editor, from record 1 on grid row 1
    int top;           // the record on grid row 1 afterwards
    int current;       // the record the prompt names
  };
  // The grid shows 17 records. PageUp goes back a page when a whole page lies above the top
  // record (top 18 - 17 = 1), else to record 1; PageDown goes on a page while the record a page
  // further exists, else to the last record, shown on the last grid row when it is below the
  // grid. The cursor keeps its grid row on a whole page.
  const Case cases[] = {
      {"PageUp from top 18 is a whole page", 60, "<pgdn><down><down><pgup>", 1, 3},
      {"PageUp from top 19", 60, Repeated("<down>", 34) + "<pgup>", 2, 18},
      {"PageUp from top 17 goes to record 1", 60, Repeated("<down>", 32) + "<pgup>", 1, 1},
      {"PageUp from top 35", 60, "<pgdn><pgdn><down><pgup>", 18, 19},
      // From top 18 on record 24: a page on is record 41.
      {"PageDown onto the last record", 41, "<pgdn>" + Repeated("<down>", 6) + "<pgdn>", 35, 41},
      {"PageDown one short of a page", 40, "<pgdn>" + Repeated("<down>", 6) + "<pgdn>", 24, 40},
      {"PageDown with more to go", 42, "<pgdn>" + Repeated("<down>", 6) + "<pgdn>", 35, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.files.files["AGES"] = NumberedRecords(c.records);
    hp.Type("<ret>e<ret>" + c.keys);  // past the title, Edit, then the keys; the editor waits
    EXPECT_THROW(RunProgram(hp.program, "AGES"), RunStopped);
    const std::string current = std::to_string(c.current);
    const std::string top = std::to_string(c.top);
    EXPECT_EQ(hp.Row(2).substr(0, 12),
              "Line" + std::string(3 - current.size(), ' ') + current + " AGE:");
    EXPECT_EQ(hp.Row(6).substr(0, 4), std::string(3 - top.size(), ' ') + top + " ");
  }
}

}  // namespace
}  // namespace tabulor
