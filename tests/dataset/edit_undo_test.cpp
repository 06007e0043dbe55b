// Ctrl-Z and Ctrl-Y in the grid: each kind of change undone and redone whole, the depth of the
// history, and when it is forgotten.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "platform/terminal.hpp"
#include "records/field_access.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;

constexpr const char* kUndo = "<#26>";  // Ctrl-Z
constexpr const char* kRedo = "<#25>";  // Ctrl-Y

// A (Numeric 3), B (String 4) and records 1 to 3, record r holding r in A and "x" in B.
void ThreeRecords(HeadlessProgram& run) {
  DataSet& data = run.data();
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "String", 4);
  for (int r = 1; r <= 3; ++r)
    AddRecord(data, {std::to_string(r), "x"});
  BuildGridFrame(data);
}

using Table = std::array<std::string, kMaxRecords + 1>;

// Edits with the keys from record 1, variable 1, until the script ends in the next field.
void Edit(HeadlessProgram& run, const std::string& keys) {
  run.Type(keys);
  EXPECT_THROW(EditData(run.program.session, run.program.data, run.program.editor), RunStopped);
}

Table TableAfter(const std::string& keys) {
  HeadlessProgram run;
  ThreeRecords(run);
  Edit(run, keys);
  return run.data().RecordTable;
}

TEST(EditUndo, EachKindOfChangeIsUndoneAndRedoneWhole) {
  struct Case {
    const char* change;
    const char* before;  // keys from record 1, field A, to the cell of the change
    const char* keys;    // the change
    const char* what;    // as row 3 names it
    std::int16_t record;
  };
  const Case cases[] = {
      {"a field written", "", "7<ret>", "A in line 1 changed from 1 to 7", 1},
      {"a line deleted", "<down>", "<del>", "line 2 deleted", 2},
      {"a line inserted", "<down><down>", "<ins>", "blank line 3 inserted", 3},
      // Line 5 holds text below the blank line 4: the rows from the cursor move down.
      {"a line inserted below the data set", "<end><down><down>9<ret><left>", "<ins>",
       "blank line 5 inserted", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const Table before = TableAfter(c.before);
    const Table changed = TableAfter(std::string(c.before) + c.keys);
    ASSERT_NE(changed, before);

    HeadlessProgram undo;
    ThreeRecords(undo);
    Edit(undo, std::string(c.before) + c.keys + kUndo);
    EXPECT_EQ(undo.data().RecordTable, before);
    EXPECT_EQ(undo.Row(3), "Undone: " + std::string(c.what) + ".");
    // Back on the cell where the change was made; the data set counts as changed.
    EXPECT_EQ(undo.program.editor.CurrentRecord, c.record);
    EXPECT_TRUE(undo.data().DataChanged);
    EXPECT_EQ(undo.Beeps(), 0);

    HeadlessProgram redo;
    ThreeRecords(redo);
    Edit(redo, std::string(c.before) + c.keys + kUndo + kRedo);
    EXPECT_EQ(redo.data().RecordTable, changed);
    EXPECT_EQ(redo.Row(3), "Redone: " + std::string(c.what) + ".");
    EXPECT_EQ(redo.program.editor.CurrentRecord, c.record);
  }
}

// Undoing every change gives back the records as they were loaded; the data set still counts
// as changed, the safe side for Quit and Load.
TEST(EditUndo, UndoingEverythingStillCountsAsAChange) {
  HeadlessProgram run;
  ThreeRecords(run);
  const Table loaded = run.data().RecordTable;
  Edit(run, std::string("7<ret>z<ret><del><ins>") + kUndo + kUndo + kUndo + kUndo);
  EXPECT_EQ(run.data().RecordTable, loaded);
  EXPECT_TRUE(run.data().DataChanged);
  EXPECT_EQ(run.Row(3), "Undone: A in line 1 changed from 1 to 7.");
}

TEST(EditUndo, RowThreeNamesBlankValuesAndClearsAtTheNextKey) {
  struct Case {
    std::string keys;
    const char* row3;
  };
  const Case cases[] = {
      {std::string("<right>  <bs><bs><ret>") + kUndo,
       "Undone: B in line 1 changed from x to blank."},
      {std::string("<down><down><down><right>new<ret>") + kUndo,
       "Undone: B in line 4 changed from blank to new."},
      {std::string("7<ret>") + kUndo + "<right>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram run;
    ThreeRecords(run);
    Edit(run, c.keys);
    EXPECT_EQ(run.Row(3), c.row3);
  }
}

TEST(EditUndo, NothingLeftToUndoOrRedoIsRefusedWithTheBeep) {
  struct Case {
    const char* name;
    std::string keys;
    const char* row3;
    bool changed;
  };
  const Case cases[] = {
      {"no change yet", kUndo, "Nothing to undo.", false},
      {"Return over the same value", std::string("<ret>") + kUndo, "Nothing to undo.", false},
      // The value typed is dropped, as by Delete or Insert; that it differed still counts.
      {"a value typed, not yet written", std::string("5") + kUndo, "Nothing to undo.", true},
      {"nothing undone", std::string("7<ret>") + kRedo, "Nothing to redo.", true},
      {"a new change after an undo", std::string("7<ret>") + kUndo + "8<ret>" + kRedo,
       "Nothing to redo.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    ThreeRecords(run);
    Edit(run, c.keys);
    EXPECT_EQ(run.Row(3), c.row3);
    EXPECT_EQ(run.Beeps(), 1);
    EXPECT_EQ(run.data().DataChanged, c.changed);
  }
}

// The history holds the last 20 changes: 25 values written into one field, A of line 1, can be
// undone back to the fifth, and redone up to the last.
TEST(EditUndo, StepsBackThroughTheLastTwentyChanges) {
  std::string writes;
  for (int k = 1; k <= 25; ++k)
    writes += std::to_string(k) + "<right><left>";
  std::string undos;
  std::string redos;
  for (int k = 1; k <= 20; ++k) {
    undos += kUndo;
    redos += kRedo;
  }

  HeadlessProgram back;
  ThreeRecords(back);
  Edit(back, writes + undos);
  EXPECT_EQ(FieldText(back.data(), 1, 1), "  5");
  EXPECT_EQ(back.Row(3), "Undone: A in line 1 changed from 5 to 6.");
  EXPECT_EQ(back.Beeps(), 0);

  HeadlessProgram beyond;
  ThreeRecords(beyond);
  Edit(beyond, writes + undos + kUndo);
  EXPECT_EQ(FieldText(beyond.data(), 1, 1), "  5");
  EXPECT_EQ(beyond.Row(3), "Nothing to undo.");

  HeadlessProgram forward;
  ThreeRecords(forward);
  Edit(forward, writes + undos + redos + kRedo);
  EXPECT_EQ(FieldText(forward.data(), 1, 1), " 25");
  EXPECT_EQ(forward.Row(3), "Nothing to redo.");
  EXPECT_EQ(forward.Beeps(), 1);
}

// Leaving the grid keeps the history while the records stay as the editor left them (an
// analysis sorts and puts them back); a change made elsewhere, such as Sort, drops it.
TEST(EditUndo, TheHistoryLastsUntilSomethingElseChangesTheRecords) {
  struct Case {
    const char* name;
    void (*between)(DataSet&);
    const char* row3;
    const char* a1;
  };
  const Case cases[] = {
      {"nothing between", [](DataSet&) {}, "Undone: A in line 1 changed from 1 to 7.", "  1"},
      {"records reordered",
       [](DataSet& data) { std::swap(data.RecordTable[1], data.RecordTable[2]); },
       "Nothing to undo.", "  2"},
      {"a variable added", [](DataSet& data) { AddVariable(data, "C", "Numeric", 2); },
       "Nothing to undo.", "  7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram run;
    ThreeRecords(run);
    run.Type("7<ret><esc>");
    EditData(run.program.session, run.program.data, run.program.editor);
    c.between(run.data());
    run.program.editor.CurrentVariable = 1;
    Edit(run, kUndo);
    EXPECT_EQ(run.Row(3), c.row3);
    EXPECT_EQ(FieldText(run.data(), 1, 1), c.a1);
  }
}

}  // namespace
}  // namespace tabulor
