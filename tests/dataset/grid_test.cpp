/*
 * Draws the data set grid on a simulated terminal and compares both copies of it: the 80-character
 * lines in GridLines and the screen rows, three lower. BuildGridFrame lays out the border,
 * DrawGridHeader writes the variable names over its top edge, DrawGrid fills the 17 record rows
 * from the editor's TopRecord, and ShowRecordHighlighted and ShowRecordPlain redraw the current
 * record. The border has to be there before the names, which replace parts of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "dataset/grid.hpp"
#include "records/field_access.hpp"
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
using testing::Utf8;

TEST(Grid, EmptyFrameAndRecordRows) {
  HeadlessProgram run;
  NewDataSet(run.program.session, run.program.data, run.program.editor);
  const DataSet& data = run.data();
  EXPECT_EQ(data.GridLines[1], BlankLine);
  // Lines 2 and 20: 2 blanks, a corner, 76 rules, a corner -- 80 characters.
  EXPECT_EQ(Utf8(data.GridLines[2]), "  ┌" + HorizontalRule(76) + "┐");
  EXPECT_EQ(Utf8(data.GridLines[20]), "  └" + HorizontalRule(76) + "┘");
  // A border character is one byte in GridLines and becomes longer only through Utf8, so size()
  // counts screen columns here.
  for (int line = 1; line <= 20; ++line)
    EXPECT_EQ(data.GridLines[line].size(), 80u) << line;
  // Line 3 holds record 1: its number in 3 columns, a blank, 75 blanks, the right edge.
  EXPECT_EQ(Utf8(data.GridLines[3]), "  1 " + BlankRecord + "│");
  EXPECT_EQ(run.Row(4), "");
  EXPECT_EQ(run.Row(5), "  ┌" + HorizontalRule(76) + "┐");
  EXPECT_EQ(run.Row(6), "  1 " + BlankRecord + "│");
  EXPECT_EQ(run.Row(22), " 17 " + BlankRecord + "│");
  EXPECT_EQ(run.Row(23), "  └" + HorizontalRule(76) + "┘");
  EXPECT_TRUE(testing::HasColours(run.screen(), 4, 1, 80, kNormalFg, kNormalBg));
  EXPECT_TRUE(testing::HasColours(run.screen(), 22, 1, 80, kNormalFg, kNormalBg));
}

TEST(Grid, NewDataSetResetsEditorAndCounts) {
  HeadlessProgram run;
  AddVariable(run.data(), "AGE", "Numeric", 3);
  AddRecord(run.data(), {"42"});
  // Top record 30, current record 35, cursor row 6, variable 2. The values agree with each other,
  // 30 + 6 - 1 = 35, and none of them is what a reset gives.
  run.program.editor = {30, 35, 6, 2};
  NewDataSet(run.program.session, run.program.data, run.program.editor);
  EXPECT_EQ(run.program.editor.TopRecord, 1);
  EXPECT_EQ(run.program.editor.CurrentRecord, 1);
  EXPECT_EQ(run.program.editor.CursorRow, 1);
  EXPECT_EQ(run.program.editor.CurrentVariable, 1);
  EXPECT_EQ(run.data().RecordCount, 0);
  EXPECT_EQ(run.data().VariableCount, 0);
  // The grid takes its rows from the table, so the old 42 must be gone from the row itself, not
  // just from the count.
  EXPECT_EQ(run.data().RecordTable[1], BlankRecord);
  EXPECT_EQ(run.data().VarStart[1], 1);
  EXPECT_EQ(run.Row(6), "  1 " + BlankRecord + "│");
}

TEST(Grid, HeaderWritesNamesOverTheBorder) {
  HeadlessProgram run;
  BuildGridFrame(run.data());
  AddVariable(run.data(), "AB", "String", 5);    // ' AB  ' at record columns 1-5
  AddVariable(run.data(), "AGE", "Numeric", 3);  // record columns 7-9
  // AB fills screen columns 5 to 9 and AGE 11 to 13; column 10 between them stays rule, and 66
  // more rules reach column 79 before the corner at 80.
  DrawGridHeader(run.program.session, run.program.data);
  // Record column c shows on screen column c + 4; the separators keep the rule.
  const std::string expected = "  ┌─ AB  ─AGE" + HorizontalRule(66) + "┐";
  EXPECT_EQ(Utf8(run.data().GridLines[2]), expected);
  EXPECT_EQ(run.Row(5), expected);
}

TEST(Grid, RecordNumbersAndRowsPastTheTable) {
  struct Case {
    std::int16_t top;
    int line;
    std::string expectedStart;  // the first 4 characters of the grid line
  };
  // The number is right-justified in 3 columns; the table ends at row 200, so grid rows
  // after it show no number.
  const Case cases[] = {
      {1, 3, "  1 "},    {1, 19, " 17 "},   {123, 3, "123 "},
      {190, 13, "200 "}, {190, 14, "    "}, {190, 19, "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("top " + std::to_string(c.top) + " line " + std::to_string(c.line));
    HeadlessProgram run;
    BuildGridFrame(run.data());
    AddVariable(run.data(), "A", "String", 3);
    run.data().RecordTable[200] = PaddedRecord("end");
    run.program.editor.TopRecord = c.top;
    DrawGrid(run.program.session, run.program.data, run.program.editor);
    const std::string& line = run.data().GridLines[c.line];
    EXPECT_EQ(line.substr(0, 4), c.expectedStart);
    ASSERT_EQ(line.size(), 80u);
    EXPECT_EQ(Utf8(line.substr(79)), "│");
    EXPECT_EQ(run.Row(c.line + 3).substr(0, 4), c.expectedStart.substr(0, 4));
  }
  HeadlessProgram run;
  run.program.editor.TopRecord = 190;
  AddVariable(run.data(), "A", "String", 3);
  run.data().RecordTable[200] = PaddedRecord("end");
  BuildGridFrame(run.data());
  DrawGrid(run.program.session, run.program.data, run.program.editor);
  EXPECT_EQ(run.Row(16), "200 end" + std::string(72, ' ') + "│");
  EXPECT_EQ(run.Row(17), "    " + BlankRecord + "│");
}

TEST(Grid, CurrentCellIsHighlighted) {
  HeadlessProgram run;
  DataSet& data = run.data();
  AddVariable(data, "A", "String", 3);   // record columns 1-3, screen 5-7
  AddVariable(data, "B", "Numeric", 5);  // record columns 5-9, screen 9-13
  AddRecord(data, {"abc", "42"});
  AddRecord(data, {"def", "7"});
  BuildGridFrame(data);
  run.program.editor = {1, 2, 2, 2};
  DrawGrid(run.program.session, run.program.data, run.program.editor);
  ShowRecordHighlighted(run.program.session, run.program.data, run.program.editor);
  const Screen& screen = run.screen();
  const int row = 2 + 5;  // CursorRow + 5
  EXPECT_EQ(run.Row(row), "  2 def     7" + std::string(66, ' ') + "│");
  EXPECT_TRUE(testing::HasColours(screen, row, 4, 8, kNormalFg, kNormalBg));
  // The highlight exchanges the two colours over the whole width of B, columns 9 to 13, though the
  // value 7 takes only the last.
  EXPECT_TRUE(testing::HasColours(screen, row, 9, 13, kNormalBg, kNormalFg));
  EXPECT_TRUE(testing::HasColours(screen, row, 14, 80, kNormalFg, kNormalBg));
  EXPECT_TRUE(testing::HasColours(screen, row - 1, 1, 80, kNormalFg, kNormalBg));
  EXPECT_EQ(run.session().console.Foreground(), kNormalFg);

  ShowRecordPlain(run.program.session, run.program.data, run.program.editor);
  EXPECT_TRUE(testing::HasColours(screen, row, 1, 80, kNormalFg, kNormalBg));
  EXPECT_EQ(run.Row(row), "  2 def     7" + std::string(66, ' ') + "│");
}

}  // namespace
}  // namespace tabulor
