// tabulor NAME: the data set is loaded before the title as Load loads a typed name; a refusal,
// or a name the Save prompt cannot offer, is told on row 3 once the main menu shows.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "app/start_up.hpp"
#include "platform/key_notation.hpp"
#include "platform/terminal.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

std::string ExampleFile() {
  DataSet data;
  testing::AddFileExample(data);
  return FormatDataSetFile(data);
}

TEST(StartingDataSet, LoadedAsLoadDoesOrRefusedWithTheReasonOnRow3) {
  struct Case {
    const char* name;
    std::string row3;
    std::int16_t records;
    std::string offered;  // DataFileName, which the Save prompt offers
  };
  const Case cases[] = {
      {"PEOPLE", "", 2, "PEOPLE  "},
      {"data/PPL", "", 2, "data/PPL"},
      // Save would cut the name to another file's name, so it offers none.
      {"data/PEOPLE", "Note -- Save offers no name: data/PEOPLE has more than 8 characters.", 2,
       ""},
      // A refused file is not offered: Save must not replace a file given by mistake.
      {"NOTES", "Error -- NOTES is not a data set file (line 3: no variables).", 0, ""},
      {"MISSING", "Error -- MISSING not found.", 0, ""},
      {"people.csv",
       "Error -- people.csv is CSV, not a data set: run tabulor import people.csv NAME", 0, ""},
      // Too long a name for row 3 to say it twice.
      {"data/the_people_of_the_class.csv",
       "Error -- The file is CSV, not a data set: run tabulor import FILE NAME", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    for (const char* name : {"PEOPLE", "data/PPL", "data/PEOPLE"})
      hp.files.files[name] = ExampleFile();
    hp.files.files["NOTES"] = "shopping\r\nlist\r\nmilk\r\n";
    hp.files.files["people.csv"] = "NAME,AGE\r\nAdams,19\r\n";
    hp.files.files["data/the_people_of_the_class.csv"] = "NAME,AGE\r\nAdams,19\r\n";
    hp.Type("<ret>");  // leaves the title; the script then ends at the main menu
    EXPECT_THROW(RunProgram(hp.program, c.name), RunStopped);
    EXPECT_EQ(hp.Row(3), c.row3);
    EXPECT_EQ(hp.Beeps(), c.row3.empty() ? 0 : 1);
    EXPECT_EQ(hp.data().RecordCount, c.records);
    EXPECT_EQ(hp.data().DataFileName, c.offered);
    EXPECT_FALSE(hp.data().DataChanged);
    if (c.records > 0) {
      EXPECT_EQ(hp.Row(6), "  1 " + testing::PaddedRecord(" 42 Smith    M") + "│");
    }
  }
}

TEST(StartingDataSet, TheTitleShowsOverTheLoadedGridAndSaveOffersTheName) {
  testing::HeadlessProgram hp;
  testing::AddShippedTableFiles(hp.files);
  hp.files.files["PEOPLE"] = ExampleFile();
  Screen title;
  bool titleSeen = false;
  // Return leaves the title, then Save is chosen on the main menu.
  std::deque<std::string> keys;
  for (const std::string& key : ParseKeys("<right><right><ret>"))
    keys.push_back(key);
  hp.terminal.SetKeySource([&](const Screen& screen) -> std::optional<std::string> {
    if (!titleSeen) {
      title = screen;
      titleSeen = true;
      return "\r";
    }
    if (keys.empty()) return std::nullopt;
    std::string key = keys.front();
    keys.pop_front();
    return key;
  });
  EXPECT_THROW(RunProgram(hp.program, "PEOPLE"), RunStopped);
  EXPECT_NE(testing::RowUtf8(title, 5).find("AGE"), std::string::npos);
  EXPECT_NE(testing::RowUtf8(title, 8).find("T a b u l o r"), std::string::npos);
  EXPECT_EQ(hp.Row(2), "SAVE: Enter array name: PEOPLE");
}

}  // namespace
}  // namespace tabulor
