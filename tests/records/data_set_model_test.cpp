#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/data_set.hpp"
#include "records/field_access.hpp"
#include "records/variable_deletion.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::PaddedRecord;

TEST(CountRecords, StopsAtTheFirstBlankRow) {
  struct Case {
    const char* name;
    std::vector<int> filledRows;
    int expected;
  };
  // The first two cases are the record counting examples of the data set model; the third
  // follows from the rule (no blank row: all 200).
  std::vector<int> all;
  for (int r = 1; r <= 200; ++r)
    all.push_back(r);
  const Case cases[] = {
      {"no records", {}, 0},
      {"rows 1-5 and 9", {1, 2, 3, 4, 5, 9}, 5},
      {"all 200 rows", all, 200},
      {"only row 2", {2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet data;
    data.RecordCount = -1;
    for (int r : c.filledRows)
      data.RecordTable[r] = PaddedRecord("x");
    CountRecords(data);
    EXPECT_EQ(data.RecordCount, c.expected);
  }
}

TEST(CentreName, KeepsTheFirstWordAndPutsTheOddBlankOnTheRight) {
  struct Case {
    int width;
    std::string name;
    std::string expected;
  };
  // The first three are the worked examples; the others follow from the rule: a name that
  // begins with a blank has an empty first word, and a longer word stays as it is.
  const Case cases[] = {
      {5, "AB", " AB  "}, {3, "AGE", "AGE"},       {10, "TWO WORDS", "   TWO    "},
      {4, " AB", "    "}, {3, "LONGER", "LONGER"}, {8, "AGE     ", "  AGE   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "' in width " + std::to_string(c.width));
    std::string name = c.name;
    CentreName(c.width, name);
    EXPECT_EQ(name, c.expected);
  }
}

TEST(FindVariable, MatchesTheFirstWordWithoutBlanksOrCase) {
  DataSet data;
  AddVariable(data, "age", "Numeric", 8);  // stored as '  age   '
  AddVariable(data, "SEX", "String", 3);
  AddVariable(data, "AGE", "Numeric", 3);  // a second AGE: the lowest number wins
  struct Case {
    std::string name;
    int expected;
  };
  const Case cases[] = {
      {"AGE", 1}, {"Age extra", 1}, {"sex", 2}, {"AG", 0}, {"", 0}, {" AGE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    EXPECT_EQ(FindVariable(data, c.name), c.expected);
  }
  EXPECT_EQ(FindVariable(DataSet{}, "AGE"), 0);
}

TEST(Fields, ReadAndWriteOnlyTheirColumns) {
  DataSet data;
  AddVariable(data, "A", "Numeric", 6);
  AddVariable(data, "B", "String", 4);
  AddRecord(data, {"-4.5", "ab"});
  // Record layout by the layout rule: A in columns 1-6, B in columns 8-11.
  EXPECT_EQ(data.RecordTable[1], PaddedRecord("  -4.5 ab"));
  EXPECT_EQ(FieldText(data, 1, 1), "  -4.5");
  EXPECT_EQ(FieldText(data, 2, 1), "ab  ");
  EXPECT_DOUBLE_EQ(FieldValue(data, 1, 1), -4.5);  // the model's '  -4.5' example
  EXPECT_DOUBLE_EQ(FieldValue(data, 2, 1), 0.0);   // text that is no number reads as 0
  EXPECT_DOUBLE_EQ(FieldValue(data, 1, 2), 0.0);   // a blank field reads as 0

  WriteField(data, 2, 1, "wxyz");
  EXPECT_EQ(data.RecordTable[1], PaddedRecord("  -4.5 wxyz"));
  WriteField(data, 1, 1, "    12");
  EXPECT_EQ(data.RecordTable[1], PaddedRecord("    12 wxyz"));
  EXPECT_DOUBLE_EQ(FieldValue(data, 1, 1), 12.0);
}

TEST(ClearDataSet, BlanksRecordsAndSlotsButKeepsTheCounts) {
  DataSet data;
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "String", 5);
  AddRecord(data, {"1", "x"});
  data.RecordTable[200] = PaddedRecord("last");
  ClearDataSet(data);
  for (int r = 1; r <= 200; ++r)
    EXPECT_EQ(data.RecordTable[r], BlankRecord) << "row " << r;
  for (int v = 1; v <= 40; ++v) {
    SCOPED_TRACE("slot " + std::to_string(v));
    EXPECT_EQ(data.VarName[v], "");
    EXPECT_EQ(data.VarType[v], "");
    EXPECT_EQ(data.VarWidth[v], 0);
    EXPECT_EQ(data.VarStart[v], v == 1 ? 1 : 0);
  }
  EXPECT_EQ(data.VariableCount, 2);
  EXPECT_EQ(data.RecordCount, 1);
}

TEST(RecordWithoutField, DropsTheFieldAndItsSeparator) {
  // The deletion example: widths 3, 8 and 1 at columns 1, 5 and 14; deleting the second.
  EXPECT_EQ(RecordWithoutField(PaddedRecord("ABC WXYZWXYZ X"), 5, 8), PaddedRecord("ABC X"));
  // First and last field of the same record, by the same rule.
  EXPECT_EQ(RecordWithoutField(PaddedRecord("ABC WXYZWXYZ X"), 1, 3), PaddedRecord("WXYZWXYZ X"));
  EXPECT_EQ(RecordWithoutField(PaddedRecord("ABC WXYZWXYZ X"), 14, 1),
            PaddedRecord("ABC WXYZWXYZ"));
  // A field whose separator is column 75 leaves the record's front alone.
  std::string full = PaddedRecord("");
  full.replace(66, 8, "LASTLAST");
  EXPECT_EQ(RecordWithoutField(full, 67, 8), BlankRecord);
}

TEST(DeleteVariable, MovesTheTableDownAndRelaysTheRecords) {
  DataSet data;
  AddVariable(data, "ONE", "String", 3);
  AddVariable(data, "TWO", "String", 8);
  AddVariable(data, "X", "Numeric", 1);
  AddRecord(data, {"ABC", "WXYZWXYZ", "X"});
  AddRecord(data, {"DEF", "QQ", "7"});
  DeleteVariable(data, 2);

  EXPECT_EQ(data.VariableCount, 2);
  EXPECT_EQ(data.RecordTable[1], PaddedRecord("ABC X"));  // the deletion example
  EXPECT_EQ(data.RecordTable[2], PaddedRecord("DEF 7"));
  EXPECT_EQ(data.VarName[2], "X");
  EXPECT_EQ(data.VarType[2], "Numeric");
  EXPECT_EQ(data.VarWidth[2], 1);
  EXPECT_EQ(data.VarStart[2], 5);  // the example's third variable, now the second
  // Slot 3 is free; VarStart[3] is the next free column (5 + 1 + 1), slot 4 no longer is.
  EXPECT_EQ(data.VarName[3], "");
  EXPECT_EQ(data.VarType[3], "");
  EXPECT_EQ(data.VarWidth[3], 0);
  EXPECT_EQ(data.VarStart[3], 7);
  EXPECT_EQ(data.VarStart[4], 0);
  EXPECT_TRUE(data.DataChanged);
  EXPECT_EQ(FieldText(data, 2, 2), "7");
}

TEST(DeleteVariable, TheOnlyVariableLeavesColumnOneFree) {
  DataSet data;
  AddVariable(data, "AGE", "Numeric", 3);
  AddRecord(data, {"42"});
  DeleteVariable(data, 1);
  EXPECT_EQ(data.VariableCount, 0);
  EXPECT_EQ(data.RecordTable[1], BlankRecord);
  EXPECT_EQ(data.VarWidth[1], 0);
  EXPECT_EQ(data.VarStart[1], 1);  // the next variable defined starts at column 1
  EXPECT_EQ(data.VarStart[2], 0);
}

// A row below a blank row kept the old layout and, once the blank row was filled, joined the data
// set with its fields under the wrong variables.
TEST(DeleteVariable, RowsBelowABlankRowStayInStepWithTheVariables) {
  DataSet data;
  AddVariable(data, "ONE", "String", 3);
  AddVariable(data, "TWO", "String", 8);
  AddVariable(data, "X", "Numeric", 1);
  AddRecord(data, {"ABC", "WXYZWXYZ", "X"});
  // Row 2 is blank (as Insert leaves it); row 3 holds ONE "DEF", TWO "QQ" and X "7".
  data.RecordTable[3] = PaddedRecord("DEF QQ       7");
  DeleteVariable(data, 2);
  EXPECT_EQ(data.RecordTable[2], BlankRecord);
  EXPECT_EQ(data.RecordTable[3], PaddedRecord("DEF 7"));  // relaid like the deletion example

  WriteField(data, 1, 2, "GHI");
  CountRecords(data);
  ASSERT_EQ(data.RecordCount, 3);
  EXPECT_EQ(FieldText(data, 1, 3), "DEF");
  EXPECT_DOUBLE_EQ(FieldValue(data, 2, 3), 7.0);
}

// Found by the random sessions: a record that held only the deleted field stayed counted.
TEST(DeleteVariable, RecordLeftBlankIsNoLongerCounted) {
  DataSet data;
  AddVariable(data, "AGE", "Numeric", 3);
  AddVariable(data, "SEX", "String", 1);
  AddRecord(data, {"42", "M"});
  AddRecord(data, {"", "F"});
  AddRecord(data, {"37", "F"});
  DeleteVariable(data, 2);
  EXPECT_EQ(data.RecordCount, 1);  // record 2 held only SEX and is blank now
  EXPECT_EQ(data.RecordTable[3], PaddedRecord(" 37"));
}

}  // namespace
}  // namespace tabulor
