#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/data_set_commands.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;

struct PeopleProgram : HeadlessProgram {
  PeopleProgram() {
    AddVariable(data(), "AGE", "Numeric", 3);
    AddVariable(data(), "SEX", "String", 3);
    AddVariable(data(), "NAME", "String", 5);
    AddRecord(data(), {"30", "F", "Cy"});
    AddRecord(data(), {"25", "M", "Al"});
    AddRecord(data(), {"30", "M", "Bo"});
    AddRecord(data(), {"20", "F", "Di"});
    AddRecord(data(), {"25", "F", "Ed"});
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (std::int16_t r = 1; r <= data().RecordCount; ++r) {
      names.push_back(data().RecordTable[r].substr(8, 2));
    }
    return names;
  }
};

TEST(SortDataSet, SortsByTheKeysTyped) {
  struct Case {
    std::string script;
    std::vector<std::string> names;
    std::string changed;
  };
  // Orders worked by hand from the five records above.
  const Case cases[] = {
      // F: Di 20, Ed 25, Cy 30; M: Al 25, Bo 30.
      {"SEX<ret>AGE<ret><ret>", {"Di", "Ed", "Cy", "Al", "Bo"}, "Yes"},
      // 20 Di; 25 Al, Ed in their earlier order; 30 Cy, Bo likewise.
      {"age years<ret><ret>", {"Di", "Al", "Ed", "Cy", "Bo"}, "Yes"},
      // A key for every variable: the sort starts without a fourth prompt.
      {"NAME<ret>SEX<ret>AGE<ret>", {"Al", "Bo", "Cy", "Di", "Ed"}, "Yes"},
      // No keys: nothing moves, but the data set counts as changed.
      {"<ret>", {"Cy", "Al", "Bo", "Di", "Ed"}, "Yes"},
      // Escape at the second prompt leaves everything as it was.
      {"SEX<ret><esc>", {"Cy", "Al", "Bo", "Di", "Ed"}, "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PeopleProgram hp;
    hp.data().RowOrder[1] = 2;
    hp.data().RowOrder[2] = 1;
    hp.Type(c.script);
    SortDataSet(hp.program.session, hp.program.data, hp.program.editor);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_EQ(c.names, hp.Names());
    EXPECT_EQ(testing::YesNo(c.changed), hp.data().DataChanged);
    // A completed sort makes its order the one to restore; Escape touches nothing.
    EXPECT_EQ(c.changed == "Yes" ? 1 : 2, hp.data().RowOrder[1]);
    EXPECT_EQ(200, hp.data().RowOrder[200]);
    EXPECT_EQ("", hp.Row(2));
    EXPECT_EQ("", hp.Row(3));
    EXPECT_EQ(0, hp.Beeps());
  }
}

TEST(SortDataSet, PromptsNameTheKeyNumberAndRefuseUnknownNames) {
  struct Case {
    std::string script;
    std::string row2;
    std::string row3;
  };
  const Case cases[] = {
      {"", "Enter sort key 1:", ""},
      {"SEX<ret>", "Enter sort key 2:", "SEX"},
      {"SEX<ret>WEIGHT<ret>", "WEIGHT not a variable. Reenter sort key 2:", "SEX"},
      {"sex<ret>Sex<ret>", "Enter sort key 3:", "SEX SEX"},  // a key may come twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PeopleProgram hp;
    hp.Type(c.script);
    EXPECT_THROW(SortDataSet(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
    EXPECT_EQ(c.row2, hp.Row(2));
    EXPECT_EQ(c.row3, hp.Row(3));
  }
}

TEST(SortDataSet, RedrawsTheGridInTheNewOrder) {
  PeopleProgram hp;
  hp.Type("AGE<ret><ret>");
  SortDataSet(hp.program.session, hp.program.data, hp.program.editor);
  EXPECT_EQ("  1  20 F   Di", hp.Row(6).substr(0, 14));
  EXPECT_EQ("  5  30 M   Bo", hp.Row(10).substr(0, 14));
}

TEST(SortDataSet, WithoutVariablesSortsAtOnce) {
  HeadlessProgram hp;
  SortDataSet(hp.program.session, hp.program.data, hp.program.editor);
  EXPECT_TRUE(hp.data().DataChanged);
}

}  // namespace
}  // namespace tabulor
