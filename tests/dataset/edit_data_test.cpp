#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "platform/terminal.hpp"
#include "records/field_access.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::kNormalBg;
using testing::kNormalFg;
using testing::PaddedRecord;

// Three variables (A: Numeric 3 at column 1, B: String 4 at column 5, C: Numeric 2 at column 10)
// and records 1 to count, record r holding r in A.
void FillDataSet(HeadlessProgram& run, int count) {
  DataSet& data = run.data();
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "String", 4);
  AddVariable(data, "C", "Numeric", 2);
  for (int r = 1; r <= count; ++r)
    AddRecord(data, {std::to_string(r), "x", "1"});
  BuildGridFrame(data);
}

// The script is left unfinished on purpose: the editor is then waiting in its next field, and
// the screen shows the cell it stands on.
void EditUntilScriptEnds(HeadlessProgram& run) {
  EXPECT_THROW(EditData(run.program.session, run.program.data, run.program.editor), RunStopped);
}

struct Position {
  std::int16_t top, current, row, variable;
};

void ExpectPosition(const EditorPosition& editor, const Position& expected) {
  EXPECT_EQ(editor.TopRecord, expected.top);
  EXPECT_EQ(editor.CurrentRecord, expected.current);
  EXPECT_EQ(editor.CursorRow, expected.row);
  EXPECT_EQ(editor.CurrentVariable, expected.variable);
}

TEST(EditData, KeysMoveTheCell) {
  struct Case {
    const char* name;
    int records;
    Position start;
    const char* keys;
    Position expected;
    int beeps;
  };
  // Each expected position follows the editor's key table; the paging cases are the worked
  // examples (40 records top 30 cursor 35; 20 records cursor 10; 60 records cursor 5; PageUp
  // from top 10 and from top 35 on grid row 4). The 200 limits refuse with a beep.
  const Case cases[] = {
      {"Return moves right", 10, {1, 5, 5, 1}, "<ret>", {1, 5, 5, 2}, 0},
      {"Return at last variable", 10, {1, 5, 5, 3}, "<ret>", {1, 6, 6, 1}, 0},
      {"Return on grid row 17 scrolls", 30, {1, 17, 17, 3}, "<ret>", {2, 18, 17, 1}, 0},
      {"Right wraps", 10, {1, 5, 5, 3}, "<right>", {1, 5, 5, 1}, 0},
      {"Right", 10, {1, 5, 5, 1}, "<right>", {1, 5, 5, 2}, 0},
      {"Left wraps", 10, {1, 5, 5, 1}, "<left>", {1, 5, 5, 3}, 0},
      {"Left", 10, {1, 5, 5, 3}, "<left>", {1, 5, 5, 2}, 0},
      {"Up at record 1 beeps", 10, {1, 1, 1, 2}, "<up>", {1, 1, 1, 2}, 1},
      {"Up", 10, {1, 5, 5, 2}, "<up>", {1, 4, 4, 2}, 0},
      {"Up on grid row 1 scrolls", 30, {10, 10, 1, 2}, "<up>", {9, 9, 1, 2}, 0},
      {"Down off the last record", 10, {1, 10, 10, 3}, "<down>", {1, 11, 11, 1}, 0},
      {"Down below the last record", 10, {1, 11, 11, 3}, "<down>", {1, 12, 12, 3}, 0},
      {"Down on grid row 17 scrolls", 30, {1, 17, 17, 2}, "<down>", {2, 18, 17, 2}, 0},
      {"Down at record 200 beeps", 200, {184, 200, 17, 2}, "<down>", {184, 200, 17, 2}, 1},
      {"Return at record 200 beeps", 200, {184, 200, 17, 3}, "<ret>", {184, 200, 17, 3}, 1},
      {"Return at record 200 mid", 200, {184, 200, 17, 1}, "<ret>", {184, 200, 17, 2}, 0},
      {"PageDown to the last record", 40, {30, 35, 6, 2}, "<pgdn>", {30, 40, 11, 2}, 0},
      {"PageDown scrolls to the end", 20, {1, 10, 10, 2}, "<pgdn>", {4, 20, 17, 2}, 0},
      {"PageDown a page", 60, {1, 5, 5, 2}, "<pgdn>", {18, 22, 5, 2}, 0},
      // 5 + 17 is exactly the last record: still a whole page, not a jump as for End.
      {"PageDown lands on the last record", 22, {1, 5, 5, 2}, "<pgdn>", {18, 22, 5, 2}, 0},
      {"PageDown near 200", 200, {170, 190, 3, 1}, "<pgdn>", {184, 200, 17, 1}, 0},
      {"PageDown with no records", 0, {1, 1, 1, 2}, "<pgdn>", {1, 1, 1, 2}, 0},
      {"PageUp to the top", 60, {10, 12, 3, 2}, "<pgup>", {1, 1, 1, 2}, 0},
      {"PageUp a page", 60, {35, 38, 4, 2}, "<pgup>", {18, 21, 4, 2}, 0},
      {"Home", 60, {30, 35, 6, 3}, "<home>", {1, 1, 1, 1}, 0},
      {"End below the grid", 40, {1, 5, 5, 3}, "<end>", {24, 40, 17, 1}, 0},
      {"End above the grid", 10, {30, 35, 6, 2}, "<end>", {10, 10, 1, 1}, 0},
      {"End in the grid", 10, {1, 3, 3, 2}, "<end>", {1, 10, 10, 1}, 0},
      {"End with no records", 0, {1, 5, 5, 2}, "<end>", {1, 1, 1, 1}, 0},
      {"an unnamed move key", 10, {1, 5, 5, 2}, "<a-right>", {1, 5, 5, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    FillDataSet(run, c.records);
    run.program.editor = {c.start.top, c.start.current, c.start.row, c.start.variable};
    run.Type(c.keys);
    EditUntilScriptEnds(run);
    ExpectPosition(run.program.editor, c.expected);
    EXPECT_EQ(run.Beeps(), c.beeps);
    EXPECT_FALSE(run.data().DataChanged);
    // The grid shows the top record first and the cell under the cursor highlighted.
    EXPECT_EQ(run.Row(6).substr(0, 3), JustifiedRight(NumberToText(c.expected.top), 3));
    const int screenRow = c.expected.row + 5;
    const int first = run.data().VarStart[c.expected.variable] + 4;
    const int last = first + run.data().VarWidth[c.expected.variable] - 1;
    EXPECT_TRUE(testing::HasColours(run.screen(), screenRow, first, last, kNormalBg, kNormalFg));
    EXPECT_TRUE(testing::HasColours(run.screen(), screenRow, 1, first - 1, kNormalFg, kNormalBg));
  }
}

TEST(EditData, PromptNamesTheLineAndTheVariable) {
  struct Case {
    std::int16_t record;
    std::string expected;
  };
  // "Line", the first 3 characters of the grid line, a blank, the name without blanks, ":";
  // the field follows one column after the prompt and offers the stored text '      42'.
  const Case cases[] = {{5, "Line  5 AGE:       42"}, {123, "Line123 AGE:       42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HeadlessProgram run;
    AddVariable(run.data(), "AGE", "Numeric", 8);  // stored '  AGE   '
    for (int r = 1; r <= 130; ++r)
      AddRecord(run.data(), {"42"});
    BuildGridFrame(run.data());
    run.program.editor = {c.record, c.record, 1, 1};
    EditUntilScriptEnds(run);
    EXPECT_EQ(run.Row(2), c.expected);
    EXPECT_TRUE(testing::HasColours(run.screen(), 2, 14, 21, kNormalBg, kNormalFg));
    EXPECT_EQ(testing::RowTrimmed(run.screen(), 24)[0], '\x18');  // key-help line 3 starts with ↑
  }
}

TEST(EditData, TypedValuesAndTheChangedFlag) {
  struct Case {
    const char* name;
    const char* keys;
    std::string expectedRecord;
    const char* expectedChanged;
  };
  // Record 1 starts as '   42 ab   ' (N: Numeric 5, S: String 5). Numbers are stored
  // right-aligned and texts left-aligned, as the field editors return them.
  const Case cases[] = {
      {"a number", "7<ret><esc>", "    7 ab   ", "Yes"},
      {"a text", "<right>xyz<ret><esc>", "   42 xyz  ", "Yes"},
      {"the same number", "42<ret><esc>", "   42 ab   ", "No"},
      {"the same text", "<right>ab<ret><esc>", "   42 ab   ", "No"},
      {"Escape drops it", "7<esc>", "   42 ab   ", "Yes"},
      {"a move keeps it", "7<down><esc>", "    7 ab   ", "Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    AddVariable(run.data(), "N", "Numeric", 5);
    AddVariable(run.data(), "S", "String", 5);
    AddRecord(run.data(), {"42", "ab"});
    BuildGridFrame(run.data());
    run.Type(c.keys);
    EditData(run.program.session, run.program.data, run.program.editor);
    EXPECT_EQ(run.data().RecordTable[1], PaddedRecord(c.expectedRecord));
    EXPECT_EQ(run.data().DataChanged, testing::YesNo(c.expectedChanged));
    EXPECT_EQ(run.Row(2), "");
    EXPECT_EQ(run.Row(3), "");
    EXPECT_EQ(run.Row(6), "  1 " + PaddedRecord(c.expectedRecord) + "│");
    EXPECT_TRUE(testing::HasColours(run.screen(), 6, 1, 80, kNormalFg, kNormalBg));
  }
}

TEST(EditData, ReturnOnAnEmptyDataSetMakesTheFirstRecord) {
  HeadlessProgram run;
  AddVariable(run.data(), "A", "Numeric", 3);
  BuildGridFrame(run.data());
  run.Type("5<ret><esc>");
  EditData(run.program.session, run.program.data, run.program.editor);
  EXPECT_EQ(run.data().RecordCount, 1);
  EXPECT_EQ(run.data().RecordTable[1], PaddedRecord("  5"));
  ExpectPosition(run.program.editor, {1, 2, 2, 1});
}

TEST(EditData, InsertAndDeleteLines) {
  struct Case {
    const char* name;
    int records;
    std::vector<std::pair<int, std::string>> extraRows;  // rows below a blank row
    Position start;
    const char* key;
    // Expected text in column A of rows 1..12 ("" for a blank row), and the count afterwards.
    std::vector<std::string> expectedA;
    int expectedCount;
    const char* expectedChanged;
    int beeps;
  };
  const std::vector<std::string> ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "", ""};
  // The first two are the Insert and Delete examples on record 3 of 10 records. Delete below the
  // last record does nothing. Below the last record, Insert moves the rows from the cursor on
  // down (row 200 is blank) so that none is lost.
  const Case cases[] = {
      {"Insert on record 3",
       10,
       {},
       {1, 3, 3, 2},
       "<ins>",
       {"1", "2", "", "3", "4", "5", "6", "7", "8", "9", "10", ""},
       2,
       "Yes",
       0},
      {"Delete on record 3",
       10,
       {},
       {1, 3, 3, 2},
       "<del>",
       {"1", "2", "4", "5", "6", "7", "8", "9", "10", "", "", ""},
       9,
       "Yes",
       0},
      {"Delete below the last record",
       10,
       {{12, "99"}},
       {1, 12, 12, 2},
       "<del>",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "", "99"},
       10,
       "No",
       0},
      {"Insert below the last record",
       5,
       {{7, "70"}, {8, "80"}},
       {1, 7, 7, 2},
       "<ins>",
       {"1", "2", "3", "4", "5", "", "", "70", "80", "", "", ""},
       5,
       "Yes",
       0},
      {"Insert on the blank row after the records",
       10,
       {},
       {1, 11, 11, 3},
       "<ins>",
       ten,
       10,
       "Yes",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    FillDataSet(run, c.records);
    for (const auto& [row, text] : c.extraRows) {
      run.data().RecordTable[row] = PaddedRecord(JustifiedRight(text, 3));
    }
    run.program.editor = {c.start.top, c.start.current, c.start.row, c.start.variable};
    run.Type(c.key);
    run.Type("<esc>");
    EditData(run.program.session, run.program.data, run.program.editor);
    for (int r = 1; r <= 12; ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      EXPECT_EQ(RemoveBlanks(FieldText(run.data(), 1, static_cast<std::int16_t>(r))),
                c.expectedA[static_cast<std::size_t>(r - 1)]);
    }
    EXPECT_EQ(run.data().RecordCount, c.expectedCount);
    EXPECT_EQ(run.data().DataChanged, testing::YesNo(c.expectedChanged));
    EXPECT_EQ(run.Beeps(), c.beeps);
    // The cursor stays on its row; Insert puts it on the first variable.
    const bool inserted = std::string(c.key) == "<ins>";
    ExpectPosition(run.program.editor, {c.start.top, c.start.current, c.start.row,
                                        inserted ? std::int16_t{1} : c.start.variable});
    EXPECT_EQ(run.Row(8).substr(0, 4), "  3 ");
  }
}

TEST(EditData, InsertIsRefusedWhileRow200HoldsText) {
  struct Case {
    const char* name;
    int records;
    Position start;
  };
  const Case cases[] = {
      {"a full table", 200, {1, 3, 3, 2}},
      {"text in row 200 below a blank row", 10, {1, 3, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    FillDataSet(run, c.records);
    run.data().RecordTable[200] = PaddedRecord("200");
    const auto before = run.data().RecordTable;
    run.program.editor = {c.start.top, c.start.current, c.start.row, c.start.variable};
    run.Type("<ins><esc>");
    EditData(run.program.session, run.program.data, run.program.editor);
    EXPECT_EQ(run.data().RecordTable, before);
    EXPECT_FALSE(run.data().DataChanged);
    EXPECT_EQ(run.Beeps(), 1);
    ExpectPosition(run.program.editor, c.start);
  }
}

TEST(EditData, WithoutVariablesThereIsNoCell) {
  HeadlessProgram run;
  BuildGridFrame(run.data());
  EXPECT_THROW(EditData(run.program.session, run.program.data, run.program.editor), RunStopped);
  EXPECT_EQ(run.Row(3), "Error -- No variables defined.  Press Return.");
  EXPECT_EQ(run.Row(2), "");
  EXPECT_EQ(run.Beeps(), 1);

  run.Type("<ret>");
  EditData(run.program.session, run.program.data, run.program.editor);
  EXPECT_EQ(run.Row(3), "");
  EXPECT_EQ(run.data().RecordTable[1], BlankRecord);
  EXPECT_FALSE(run.data().DataChanged);
}

TEST(EditData, StartsOnVariableOneWhenThePositionIsPastTheLast) {
  HeadlessProgram run;
  FillDataSet(run, 3);
  run.program.editor = {1, 2, 2, 3};
  run.data().VariableCount = 2;  // as after deleting the third variable
  EditUntilScriptEnds(run);
  EXPECT_EQ(run.program.editor.CurrentVariable, 1);
  EXPECT_EQ(run.Row(2), "Line  2 A:   2");
}

}  // namespace
}  // namespace tabulor
