/*
 * Runs the Define dialogue on scripted keys and checks the screen and the data set it leaves
 * behind. A test builds a headless program and its grid frame, queues keys with Type and then
 * calls DefineVariables. When the script runs out while a field is waiting, the call ends in
 * RunStopped and the assertions look at the dialogue halted on that question. When the keys lead
 * out of Define, it returns normally. Questions are read from row 2, messages from row 3 and the
 * grid from row 5 down; screen columns, variables and records count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "platform/terminal.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::HorizontalRule;
using testing::kNormalBg;
using testing::kNormalFg;
using testing::PaddedRecord;

// Keys that define one variable: width, name, type, and Y for another.
std::string Variable(const std::string& width, const std::string& name, const char* type = "") {
  // An empty width or type becomes a bare Return, which accepts the offered 8 or N. The last
  // Return accepts the offered Y, so the keys end at the width prompt of the next variable and
  // calls can be chained.
  return width + "<ret>" + name + "<ret>" + type + "<ret><ret>";
}

// A run whose grid frame is drawn, as at start-up.
struct DefineRun : HeadlessProgram {
  // The base class is constructed first, so data() is usable here. The frame is built for a data
  // set without variables; a test that adds variables afterwards has to build it again.
  DefineRun() { BuildGridFrame(data()); }
};

TEST(DefineVariables, PromptsOfOneVariable) {
  struct Case {
    const char* keys;  // the script stops here, with the field waiting
    // Expected text without trailing blanks: an empty name field after 'Variable name:' shows up
    // only in the colour check.
    std::string row2;
    // Position of the field that is waiting. The name field takes its width from the answer before
    // it, hence 8 after the default and 3 after '3'.
    int fieldColumn, fieldWidth;
  };
  // Columns: the width field one column after 'Variable  1 width (1-10):' (col 27), the name
  // prompt at 35 with its field at 50, the type prompt at 62 with its field at 76.
  const Case cases[] = {
      {"", "Variable  1 width (1-10):  8", 27, 2},
      {"<ret>", "Variable  1 width (1-10):  8      Variable name:", 50, 8},
      {"<ret>AGE<ret>",
       "Variable  1 width (1-10):  8      Variable name: AGE         Text/Numeric: N", 76, 1},
      {"<ret>AGE<ret><ret>", "Another variable (Y/N)? Y", 25, 1},
      {"3<ret>", "Variable  1 width (1-10):  3      Variable name:", 50, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DefineRun run;
    run.Type(c.keys);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Row(2), c.row2);
    EXPECT_EQ(run.Row(3), "");
    // Swapped normal colours mark the waiting field. The last column is inclusive: the width field
    // at 27, 2 wide, covers 27 to 28 and holds ' 8'.
    EXPECT_TRUE(testing::HasColours(run.screen(), 2, c.fieldColumn,
                                    c.fieldColumn + c.fieldWidth - 1, kNormalBg, kNormalFg));
    EXPECT_EQ(run.Row(24), "Esc─stepback");  // key-help line 2
    EXPECT_EQ(run.Beeps(), 0);
  }
}

TEST(DefineVariables, OneVariableIsCommitted) {
  DefineRun run;
  // The blank and 'cd' fit in the width of 5, so the field accepts them; it is the commit that
  // keeps the first word alone. N then ends the dialogue, so no RunStopped is expected.
  run.Type("5<ret>ab cd<ret>t<ret>N<ret>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  const DataSet& data = run.data();
  EXPECT_EQ(data.VariableCount, 1);
  // Two letters in five columns leave three blanks, one before the name and two after it.
  EXPECT_EQ(data.VarName[1], " ab  ");  // first word only, centred like 'AB' in width 5
  EXPECT_EQ(data.VarType[1], "String");
  EXPECT_EQ(data.VarStart[1], 1);
  EXPECT_EQ(data.VarWidth[1], 5);
  // The start of the next variable is kept one past the count, ready for the next definition.
  EXPECT_EQ(data.VarStart[2], 7);  // 1 + 5 + the separator
  EXPECT_TRUE(data.DataChanged);
  // Record column 1 is screen column 5, so the name covers columns 5 to 9; 70 rule characters and
  // the corner fill the row to column 80.
  EXPECT_EQ(run.Row(5), "  ┌─ ab  " + HorizontalRule(70) + "┐");
  EXPECT_EQ(run.Row(2), "");
  EXPECT_EQ(run.Row(3), "");
}

TEST(DefineVariables, WidthAnswers) {
  struct Case {
    const char* keys;
    int acceptedWidth;  // 0: refused with the range message
  };
  // Widths 1 to 10 are accepted, 0, 11 and an emptied field (reads as 0) are not; Return
  // accepts the offered 8. The width is rounded to the nearest integer, halves away from zero.
  const Case cases[] = {
      {"1<ret>", 1},  {"10<ret>", 10},   {"<ret>", 8},   {"0<ret>", 0},
      {"11<ret>", 0}, {"5<bs><ret>", 0}, {"-1<ret>", 0}, {".5<ret>", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DefineRun run;
    run.Type(c.keys);
    // Both outcomes stop the script: an accepted width waits at the name, a refused one at the
    // width again.
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    if (c.acceptedWidth > 0) {
      // The width is already stored while the name is being asked, although the variable is not
      // counted until its type is answered; see the count check below.
      EXPECT_EQ(run.data().VarWidth[1], c.acceptedWidth);
      // Index 34 is column 35, where the name prompt starts. This skips the echoed width, which
      // differs from case to case.
      EXPECT_EQ(run.Row(2).substr(34), "Variable name:");
      EXPECT_EQ(run.Row(3), "");
    } else {
      EXPECT_EQ(run.Row(3), "          Variables can range from 1 to 10 characters wide.");
      // The refused number is not kept in the field; the default 8 is offered again.
      EXPECT_EQ(run.Row(2), "Variable  1 width (1-10):  8");
      EXPECT_GE(run.Beeps(), 1);
    }
    EXPECT_EQ(run.data().VariableCount, 0);
  }
}

// Eight variables of width 8 take 9 columns each with their separators, so the ninth would start
// at 1 + 8 * 9 = 73. The record has 75 columns and the last one is needed for a separator, which
// leaves columns 73 and 74.
TEST(DefineVariables, EightDefaultWidthsLeaveTwoColumns) {
  DefineRun run;
  std::string keys;
  for (int i = 1; i <= 8; ++i)
    keys += Variable("", "V" + std::to_string(i));
  // This extra Return accepts the offered 8 for the ninth variable, which is within 1 to 10 but
  // does not fit.
  run.Type(keys + "<ret>");
  EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                               run.program.define),
               RunStopped);
  // Starts by the layout rule: 1 + 9 (k - 1).
  const std::vector<int> starts = {0, 1, 10, 19, 28, 37, 46, 55, 64};
  // The arrays are used from index 1; entry 0 of the expected starts is a filler that keeps the
  // two in step.
  for (int v = 1; v <= 8; ++v)
    EXPECT_EQ(run.data().VarStart[v], starts[v]) << "variable " << v;
  EXPECT_EQ(run.Row(3), "         Only room for 2 more character(s)");  // 75 - 73
  // The prompt goes on offering 8 even though only 2 columns are left.
  EXPECT_EQ(run.Row(2), "Variable  9 width (1-10):  8");
  EXPECT_EQ(run.Beeps(), 1);
}

TEST(DefineVariables, NinthVariableTakesTheLastTwoColumns) {
  DefineRun run;
  std::string keys;
  for (int i = 1; i <= 8; ++i)
    keys += Variable("", "V" + std::to_string(i));
  // The first Return is refused as in the test before; the 2 that follows is accepted, since the
  // room reported is a width that can really be used.
  run.Type(keys + "<ret>2<ret>V9<ret><ret>N<ret>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  EXPECT_EQ(run.data().VariableCount, 9);
  EXPECT_EQ(run.data().VarStart[9], 73);
  EXPECT_EQ(run.data().VarWidth[9], 2);
  // The refusal about the room must be gone once a fitting width has been accepted.
  EXPECT_EQ(run.Row(3), "");
}

TEST(DefineVariables, AFullRecordCanOnlyBeLeftWithEscape) {
  DefineRun run;
  std::string keys;
  for (int i = 1; i <= 6; ++i)
    keys += Variable("10", "W" + std::to_string(i));
  // This one starts at 1 + 6 * 11 = 67 and covers 67 to 74, so nothing is left after its
  // separator.
  keys += Variable("8", "E");
  for (int width = 1; width <= 10; ++width)
    keys += std::to_string(width) + "<ret>";
  run.Type(keys);
  EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                               run.program.define),
               RunStopped);
  // Six of width 10 start at 1, 12, ..., 56; the seventh at 67 has its separator in column 75.
  const std::vector<int> starts = {0, 1, 12, 23, 34, 45, 56, 67};
  for (int v = 1; v <= 7; ++v)
    EXPECT_EQ(run.data().VarStart[v], starts[v]) << "variable " << v;
  EXPECT_EQ(run.data().VariableCount, 7);
  // The next start would be 76, and 75 - 76 is -1; the message shows 0 instead of a negative
  // number.
  EXPECT_EQ(run.Row(3), "         Only room for 0 more character(s)");
  EXPECT_EQ(run.Beeps(), 10);  // every width from 1 to 10
}

TEST(DefineVariables, EscapeFromAFullRecordStepsBackToTheQuestion) {
  DefineRun run;
  std::string keys;
  for (int i = 1; i <= 6; ++i)
    keys += Variable("10", "W" + std::to_string(i));
  keys += Variable("8", "E");
  // The helper's keys end with Y for another variable, so Escape is pressed at the width prompt of
  // variable 8. It leads to the question, where N can end the dialogue, and the seven variables
  // stay.
  run.Type(keys + "<esc>");
  EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                               run.program.define),
               RunStopped);
  EXPECT_EQ(run.Row(2), "Another variable (Y/N)? Y");
  EXPECT_EQ(run.data().VariableCount, 7);
}

TEST(DefineVariables, TypeAndAnotherAnswers) {
  struct Case {
    const char* keys;
    const char* row3;
    std::string row2;
  };
  // A refused answer asks the same question again with its default back in the field, N for the
  // type and Y for another variable. In the first case the width and name already given stay on
  // the row.
  const Case cases[] = {
      {"<ret>A<ret>x<ret>",
       "                                       Please use N for Numeric or T for Text.",
       "Variable  1 width (1-10):  8      Variable name: A           Text/Numeric: N"},
      {"<ret>A<ret>n<ret>", "", "Another variable (Y/N)? Y"},
      {"<ret>A<ret>t<ret>q<ret>", "Please enter Y for Yes or N for No.",
       "Another variable (Y/N)? Y"},
      {"<ret>A<ret>t<ret>y<ret>", "", "Variable  2 width (1-10):  8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DefineRun run;
    run.Type(c.keys);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Row(3), c.row3);
    EXPECT_EQ(run.Row(2), c.row2);
  }
}

// The name field is as wide as the variable and refuses the letters beyond it; row 3 says that
// the name was cut, until the type is answered.
TEST(DefineVariables, ANameCutToItsWidthIsSaid) {
  struct Case {
    const char* keys;
    std::string row3;
  };
  // In the first case S fills the field and E and X are refused, which leaves S. The message's two
  // Escapes are one from the type to the name and one from the name to the width, as EscapeSteps
  // shows.
  const Case cases[] = {
      {"1<ret>SEX<ret>", "Name cut to its width of 1: S.  Esc twice goes back to the width."},
      {"3<ret>HEIGHT<ret>", "Name cut to its width of 3: HEI.  Esc twice goes back to the width."},
      {"3<ret>SEX<ret>", ""},        // fits exactly
      {"3<ret>SEXY<bs><ret>", ""},   // the refused letter was taken back
      {"1<ret>SEX<ret>N<ret>", ""},  // the type answered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DefineRun run;
    run.Type(c.keys);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Row(3), c.row3);
  }
}

TEST(DefineVariables, TypeLettersInEitherCase) {
  struct Case {
    const char* letter;
    const char* type;
  };
  const Case cases[] = {{"n", "Numeric"}, {"N", "Numeric"}, {"t", "String"}, {"T", "String"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    DefineRun run;
    // The closing 'n' answers the question about another variable. Were the letter refused, 'n'
    // would answer the type instead and the script would run out, so RunStopped would fail the
    // test.
    run.Type(std::string("<ret>A<ret>") + c.letter + "<ret>n<ret>");
    DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
    EXPECT_EQ(run.data().VarType[1], c.type);
  }
}

TEST(DefineVariables, EscapeSteps) {
  struct Case {
    const char* name;
    const char* keys;  // ends where the script stops, or with Define left
    bool left;
    std::string row2;
    int variables;
  };
  // Escape goes back one question and drops that answer: after '4' the width is offered as 8
  // again. A variable is committed when its type is answered, so escaping from the question about
  // another one keeps it.
  const Case cases[] = {
      {"width of variable 1 leaves", "<esc>", true, "", 0},
      {"name asks the width again", "4<ret><esc>", false, "Variable  1 width (1-10):  8", 0},
      {"type asks the name again", "<ret>AGE<ret><esc>", false,
       "Variable  1 width (1-10):  8      Variable name:", 0},
      {"width of variable 2 asks about another", "<ret>A<ret><ret><ret><esc>", false,
       "Another variable (Y/N)? Y", 1},
      {"... where Y asks for variable 2 again", "<ret>A<ret><ret><ret><esc>y<ret>", false,
       "Variable  2 width (1-10):  8", 1},
      {"... and N leaves", "<ret>A<ret><ret><ret><esc>n<ret>", true, "", 1},
      {"another leaves", "<ret>A<ret><ret><esc>", true, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefineRun run;
    run.Type(c.keys);
    if (c.left) {
      DefineVariables(run.program.session, run.program.data, run.program.editor,
                      run.program.define);
      // Define must leave on the last key; leaving earlier would strand keys in the script.
      EXPECT_EQ(run.terminal.KeysLeft(), 0u);
      EXPECT_EQ(run.Row(3), "");
    } else {
      EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                   run.program.define),
                   RunStopped);
    }
    EXPECT_EQ(run.Row(2), c.row2);
    EXPECT_EQ(run.data().VariableCount, c.variables);
    // Abandoned answers must not mark the data set as changed; only a committed variable does.
    EXPECT_EQ(run.data().DataChanged, c.variables > 0);
  }
}

// Three variables of widths 3, 8 and 1 and the record of the deletion example.
void ThreeVariables(HeadlessProgram& run) {
  // Each start is the one before plus its width and a separator, giving columns 1, 5 and 14, with
  // 16 free for the next variable. DataChanged stays false. The frame is built last, when the
  // names are in place.
  AddVariable(run.data(), "ONE", "String", 3);
  AddVariable(run.data(), "TWO", "String", 8);
  AddVariable(run.data(), "X", "String", 1);
  AddRecord(run.data(), {"ABC", "WXYZWXYZ", "X"});
  BuildGridFrame(run.data());
}

TEST(DefineVariables, MenusOfAnExistingDataSet) {
  struct Case {
    const char* keys;
    std::string row2;
    // Inclusive columns of the highlighted menu word or of the waiting field. The field for the
    // name to delete is 10 wide, as wide as the widest variable, so it covers 60 to 69.
    int highlightFirst, highlightLast;
  };
  // Create/Modify from column 1; Change: at column 18 with its bar after the blank (26).
  const Case cases[] = {
      {"", "Create Modify", 1, 6},
      {"<right><ret>", "Create Modify    Change: Add Delete", 26, 28},
      {"<right><ret><right><ret>", "Create Modify    Change: Add Delete    Variable to delete:", 60,
       69},
      {"<right><ret><right><ret>NONE<ret>",
       "Create Modify    Change: Add Delete    Variable to delete:", 60, 69},
      {"<right><ret><esc>", "Create Modify", 8, 13},
      {"<right><ret><ret>", "Variable  4 width (1-10):  8", 27, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram run;
    ThreeVariables(run);
    run.Type(c.keys);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Row(2), c.row2);
    EXPECT_TRUE(testing::HasColours(run.screen(), 2, c.highlightFirst, c.highlightLast, kNormalBg,
                                    kNormalFg));
  }
}

TEST(DefineVariables, DeleteNotFound) {
  HeadlessProgram run;
  ThreeVariables(run);
  run.Type("<right><ret><right><ret>NONE<ret>");
  EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                               run.program.define),
               RunStopped);
  EXPECT_EQ(run.Row(3), "Error -- Variable not found.");
  EXPECT_EQ(run.Beeps(), 1);
  EXPECT_EQ(run.data().VariableCount, 3);
  // A name that is not found leaves the data set untouched, so the changed flag must stay off.
  EXPECT_FALSE(run.data().DataChanged);

  // A name that is found next clears the message; the dialogue returns to the Change menu.
  HeadlessProgram again;
  ThreeVariables(again);
  again.Type("<right><ret><right><ret>NONE<ret>ONE<ret>");
  EXPECT_THROW(DefineVariables(again.program.session, again.program.data, again.program.editor,
                               again.program.define),
               RunStopped);
  EXPECT_EQ(again.data().VariableCount, 2);
  EXPECT_EQ(again.Row(3), "");
  EXPECT_EQ(again.Row(2), "Create Modify    Change: Add Delete");
}

// A refusal stayed on row 3 when Escape left its question for another one.
TEST(DefineVariables, EscapeLeavesNoRefusalBehind) {
  struct Case {
    const char* name;
    bool existing;  // three variables defined beforehand
    const char* keys;
    const char* row2;
  };
  const Case cases[] = {
      {"width refused, Escape to the question of the variable before", false,
       "3<ret>A<ret>N<ret><ret>11<ret><esc>", "Another variable (Y/N)? Y"},
      {"name to delete not found, Escape to the Change menu", true,
       "<right><ret><right><ret>NONE<ret><esc>", "Create Modify    Change: Add Delete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefineRun run;
    // Replaces the frame that DefineRun built for an empty data set.
    if (c.existing) ThreeVariables(run);
    run.Type(c.keys);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Beeps(), 1);  // the refusal was shown
    EXPECT_EQ(run.Row(2), c.row2);
    EXPECT_EQ(run.Row(3), "");
  }
}

TEST(DefineVariables, DeleteRelaysRecordsAndRedrawsTheGrid) {
  HeadlessProgram run;
  ThreeVariables(run);
  // Stands on the last variable, a position that no longer exists once one of the three is
  // deleted.
  run.program.editor.CurrentVariable = 3;
  // Modify, Delete, 'two' (case does not count); the dialogue returns to the Change menu, and
  // Escape steps back to the Create/Modify menu and out.
  run.Type("<right><ret><right><ret>two<ret><esc><esc>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  EXPECT_EQ(run.terminal.KeysLeft(), 0u);
  const DataSet& data = run.data();
  EXPECT_EQ(data.VariableCount, 2);
  EXPECT_EQ(data.RecordTable[1], PaddedRecord("ABC X"));  // the deletion example
  // TWO gave up its 8 columns and a separator, so X moves from 14 to 14 - 9 = 5, in the record as
  // well as in the layout.
  EXPECT_EQ(data.VarStart[2], 5);
  EXPECT_TRUE(data.DataChanged);
  EXPECT_EQ(run.program.editor.CurrentVariable, 2);  // back on the last defined variable
  // The test draws no grid itself, so the new header and the record row below it come from Define.
  EXPECT_EQ(run.Row(5), "  ┌─ONE─X" + HorizontalRule(70) + "┐");
  EXPECT_EQ(run.Row(6), "  1 " + PaddedRecord("ABC X") + "│");
  EXPECT_EQ(run.Row(2), "");
  EXPECT_EQ(run.Row(3), "");
}

TEST(DefineVariables, DeletingTheOnlyVariableStartsAgainAtColumnOne) {
  HeadlessProgram run;
  AddVariable(run.data(), "AGE", "Numeric", 3);
  AddRecord(run.data(), {"42"});
  BuildGridFrame(run.data());
  // The Change menu comes back even when no variable is left, so it still takes two Escapes to get
  // out.
  run.Type("<right><ret><right><ret>AGE<ret><esc><esc>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  EXPECT_EQ(run.terminal.KeysLeft(), 0u);
  EXPECT_EQ(run.data().VariableCount, 0);
  EXPECT_EQ(run.Row(5), "  ┌" + HorizontalRule(76) + "┐");
  // The current variable does not drop to 0 when the data set has none.
  EXPECT_EQ(run.program.editor.CurrentVariable, 1);

  run.Type("5<ret>B<ret><ret>n<ret>");
  DefineVariables(run.program.session, run.program.data, run.program.editor,
                  run.program.define);  // straight to the width prompt: no variables
  EXPECT_EQ(run.data().VariableCount, 1);
  EXPECT_EQ(run.data().VarStart[1], 1);
  EXPECT_EQ(run.data().VarStart[2], 7);
}

TEST(DefineVariables, AddAppendsAfterTheLastVariable) {
  HeadlessProgram run;
  ThreeVariables(run);
  // Add is highlighted when the Change menu opens, so a Return picks it. Unlike a deletion, which
  // returns to that menu, answering N after an added variable leaves Define.
  run.Type("<right><ret><ret>2<ret>NEW<ret><ret>n<ret>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  EXPECT_EQ(run.data().VariableCount, 4);
  EXPECT_EQ(run.data().VarStart[4], 16);  // after X at column 14 and its separator
  // The new field covers columns 16 and 17, which are blank in the existing record, so its text
  // does not move.
  EXPECT_EQ(run.data().RecordTable[1], PaddedRecord("ABC WXYZWXYZ X"));
}

TEST(DefineVariables, AddAfterADeletionUsesTheFreedColumns) {
  HeadlessProgram run;
  ThreeVariables(run);
  // After the deletion the bar is still on Delete, so Left is needed to reach Add.
  run.Type("<right><ret><right><ret>TWO<ret><left><ret>");  // delete TWO, then Add
  run.Type("2<ret>NEW<ret><ret>n<ret>");
  DefineVariables(run.program.session, run.program.data, run.program.editor, run.program.define);
  EXPECT_EQ(run.data().VariableCount, 3);
  EXPECT_EQ(run.data().VarStart[3], 7);  // after X, now at column 5
  EXPECT_EQ(run.data().VarWidth[3], 2);
  EXPECT_EQ(run.data().VarStart[4], 10);
}

TEST(DefineVariables, CreateStartsANewDataSet) {
  struct Case {
    const char* changed;
    const char* answer;  // to the save question, when there are changes
  };
  // Without changes the one Return on Create must reach the width prompt directly; a save question
  // would stop the script first. With changes, N declines to save and the old data set is still
  // cleared.
  const Case cases[] = {{"No", ""}, {"Yes", "N<ret>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changed);
    HeadlessProgram run;
    ThreeVariables(run);
    run.data().DataChanged = testing::YesNo(c.changed);
    // Top record 3, current record 5, cursor row 3 and variable 2: a scrolled position, so that
    // the reset to 1 can be seen.
    run.program.editor = {3, 5, 3, 2};
    run.Type(std::string("<ret>") + c.answer);
    EXPECT_THROW(DefineVariables(run.program.session, run.program.data, run.program.editor,
                                 run.program.define),
                 RunStopped);
    EXPECT_EQ(run.Row(2), "Variable  1 width (1-10):  8");
    EXPECT_EQ(run.data().VariableCount, 0);
    EXPECT_EQ(run.data().RecordTable[1], BlankRecord);
    EXPECT_EQ(run.program.editor.TopRecord, 1);
    EXPECT_EQ(run.program.editor.CurrentVariable, 1);
    EXPECT_EQ(run.Row(5), "  ┌" + HorizontalRule(76) + "┐");
    EXPECT_EQ(run.Row(6), "  1 " + BlankRecord + "│");
  }
}

}  // namespace
}  // namespace tabulor
