#include "records/data_set_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/field_access.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddVariable;
using testing::PaddedRecord;
using namespace std::string_literals;

DataSet ExampleDataSet() {
  DataSet data;
  testing::AddFileExample(data);
  return data;
}

// The five lines of the example, a dot there standing for a blank here.
const std::string kExampleFile =
    "N   T        T   \r\n"
    "AGE NAME     SEX \r\n"
    "--- -------- --- \r\n" +
    PaddedRecord(" 42 Smith    M") + "\r\n" + PaddedRecord(" 37 Jones    F") + "\r\n";

DataSet Loaded(const DataSetFile& file) {
  DataSet data;
  TakeDataSetFile(file, data);
  return data;
}

// Variables and records 1..RecordCount: what makes up a data set.
void ExpectSameDataSet(const DataSet& expected, const DataSet& actual) {
  ASSERT_EQ(expected.VariableCount, actual.VariableCount);
  for (std::int16_t v = 1; v <= expected.VariableCount + 1; ++v) {
    SCOPED_TRACE("variable " + std::to_string(v));
    EXPECT_EQ(expected.VarName[v], actual.VarName[v]);
    EXPECT_EQ(expected.VarType[v], actual.VarType[v]);
    EXPECT_EQ(expected.VarWidth[v], actual.VarWidth[v]);
    EXPECT_EQ(expected.VarStart[v], actual.VarStart[v]);
  }
  ASSERT_EQ(expected.RecordCount, actual.RecordCount);
  for (std::int16_t r = 1; r <= expected.RecordCount; ++r) {
    EXPECT_EQ(expected.RecordTable[r], actual.RecordTable[r]) << "record " << r;
  }
}

TEST(FormatDataSetFile, WritesHeaderLinesAndRecordsByteForByte) {
  DataSet noRecords = ExampleDataSet();
  noRecords.RecordCount = 0;
  DataSet widthOne;
  AddVariable(widthOne, "X", "Numeric", 1);
  struct Case {
    std::string name;
    DataSet data;
    std::string bytes;
  };
  const Case cases[] = {
      {"the worked example", ExampleDataSet(), kExampleFile},
      // Without records only the three header lines are written.
      {"no records", noRecords, "N   T        T   \r\nAGE NAME     SEX \r\n--- -------- --- \r\n"},
      // Type letter, one-letter name and one dash, each followed by its blank.
      {"width 1", widthOne, "N \r\nX \r\n- \r\n"},
      // No variables: three empty header lines.
      {"no variables", DataSet(), "\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes, FormatDataSetFile(c.data));
  }
}

TEST(CheckDataSetFile, TakesSavedAndHandWrittenVariantsAsTheSameDataSet) {
  const std::string smith = PaddedRecord(" 42 Smith    M");
  const std::string jones = PaddedRecord(" 37 Jones    F");
  struct Case {
    std::string name;
    std::string bytes;
  };
  const Case cases[] = {
      {"as Save writes it", kExampleFile},
      {"line feeds only",
       "N   T        T   \nAGE NAME     SEX \n--- -------- --- \n" + smith + "\n" + jones + "\n"},
      {"carriage returns only, no end on the last line",
       "N   T        T   \rAGE NAME     SEX \r--- -------- --- \r" + smith + "\r" + jones},
      {"blank lines after the header and between records",
       "N   T        T   \r\nAGE NAME     SEX \r\n--- -------- --- \r\n\r\n\r\n" + smith +
           "\r\n\n\n" + jones + "\r\n\r\n"},
      {"lower-case type letters", "n   t        T   \r\n" + kExampleFile.substr(19)},
      // Records without their trailing blanks are padded to 75 characters.
      {"short record lines",
       "N   T        T   \r\nAGE NAME     SEX \r\n--- -------- --- \r\n 42 Smith    M\r\n"
       " 37 Jones    F\r\n"},
      // Header lines are sliced at the dash runs, records read by the standard layout.
      {"dash runs further apart",
       "N     T          T\r\nAGE   NAME       SEX\r\n---   --------   ---\r\n" + smith + "\r\n" +
           jones + "\r\n"},
      // Blanks beyond column 75 hold nothing that could be lost.
      {"trailing blanks beyond column 75",
       kExampleFile.substr(0, 57) + smith + "     \r\n" + jones + "\r\n"},
  };
  const DataSet expected = ExampleDataSet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSetFileCheck check = CheckDataSetFile(c.bytes);
    ASSERT_EQ("", check.refusal);
    ExpectSameDataSet(expected, Loaded(check.file));
  }
}

TEST(CheckDataSetFile, KeepsWhereTheDashRunsStartInTheFile) {
  DataSetFileCheck check =
      CheckDataSetFile("N     T          T\r\nAGE   NAME       SEX\r\n---   --------   ---\r\n");
  ASSERT_EQ("", check.refusal);
  // Runs start at columns 1, 7 and 18 of the widths line above.
  EXPECT_EQ(1, check.file.VarFileColumn[1]);
  EXPECT_EQ(7, check.file.VarFileColumn[2]);
  EXPECT_EQ(18, check.file.VarFileColumn[3]);
  DataSet data = Loaded(check.file);
  // Names are stored centred: NAME in 8 columns gets two blanks on each side.
  EXPECT_EQ("  NAME  ", data.VarName[2]);
  // The next free column follows the layout rule: 14 + 3 + 1.
  EXPECT_EQ(18, data.VarStart[4]);
  EXPECT_EQ(0, data.RecordCount);
}

TEST(CheckDataSetFile, RecordsAfterABlankRecordLoadButAreNotCounted) {
  DataSetFileCheck check = CheckDataSetFile("N \r\nX \r\n- \r\n1\r\n  \r\n3\r\n");
  ASSERT_EQ("", check.refusal);
  DataSet data = Loaded(check.file);
  EXPECT_EQ(1, data.RecordCount);
  EXPECT_EQ(PaddedRecord("3"), data.RecordTable[3]);
}

TEST(CheckDataSetFile, RefusesFilesItCannotTakeFaithfully) {
  const std::string header = "N \r\nX \r\n- \r\n";
  std::string manyRecords = header;
  for (int r = 1; r <= 201; ++r) {
    manyRecords += "1\r\n";
  }
  std::string thirtyEight;  // 38 variables of width 1 need 76 columns
  for (int v = 1; v <= 38; ++v) {
    thirtyEight += "- ";
  }
  std::string sevenWide;  // seven of width 10 end at column 67 + 10 = 77
  for (int v = 1; v <= 7; ++v) {
    sevenWide += "---------- ";
  }
  // Six of width 10 and one of 9 start the seventh at 67: 67 + 9 = 76 leaves no room for its
  // separator within the 75 columns.
  std::string oneColumnTooWide;
  for (int v = 1; v <= 6; ++v) {
    oneColumnTooWide += "---------- ";
  }
  oneColumnTooWide += "---------";
  struct Case {
    std::string name;
    std::string bytes;
    int line;
    std::string refusal;
  };
  const Case cases[] = {
      {"empty file", "", 0, "no variables"},
      {"no dash runs", "N\r\nX\r\nX\r\n", 3, "no variables"},
      {"more than 37 variables", thirtyEight + "\r\n" + thirtyEight + "\r\n" + thirtyEight, 3,
       "more than 37 variables"},
      {"dash run after a letter", "N T\r\nX Y\r\n-x-\r\n", 3, "no blank before dashes"},
      {"width over 10", "N\r\nX\r\n-----------\r\n", 3, "width over 10"},
      {"layout beyond 75 columns", "N\r\nX\r\n" + sevenWide + "\r\n", 3, "layout wider than 75"},
      {"layout one column beyond 75", "N\r\nX\r\n" + oneColumnTooWide + "\r\n", 3,
       "layout wider than 75"},
      {"type letter other than N or T", "S \r\nX \r\n- \r\n", 1, "type letter not N or T"},
      {"blank type letter", " \r\nX\r\n- \r\n", 1, "type letter not N or T"},
      {"201 record lines", manyRecords, 204, "more than 200 records"},
      {"record text in column 76", header + std::string(75, ' ') + "x\r\n", 4,
       "record beyond column 75"},
      // Counted as lines of the file, blank lines included.
      {"line of 129 characters", header + "\r\n" + std::string(129, '1') + "\r\n", 5,
       "line over 128 characters"},
      {"NUL in a record", header + "1\r\n2\0003\r\n"s, 5, "control code 0"},
      {"tab in the names line", "N \r\n\t \r\n- \r\n", 2, "control code 9"},
      // The first control code of the line counts, wherever it falls among the eight-byte words
      // the line is read in.
      {"DEL at the end of a word", header + "1234567\x7f\r\n", 4, "control code 127"},
      {"code 31 after a whole word", header + "12345678\x1f\r\n", 4, "control code 31"},
      {"the first of two codes", header + std::string(20, '1') + "\x1b\x01\r\n", 4,
       "control code 27"},
      {"code 1 at the 128th character", header + std::string(127, '1') + "\x01\r\n", 4,
       "control code 1"},
      // Beyond the 128 the length is the fault, whatever the first 128 hold.
      {"tab in a line of 129 characters", header + "\t" + std::string(128, '1') + "\r\n", 4,
       "line over 128 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSetFileCheck check = CheckDataSetFile(c.bytes);
    EXPECT_EQ(c.refusal, check.refusal);
    EXPECT_EQ(c.line, check.line);
  }
}

// Code page 437 draws a character for every code from 128 up: none is a control code, however
// it sits beside the codes that are.
TEST(CheckDataSetFile, TakesEveryCodeFrom128UpAndNoneBelow32) {
  std::string high;
  for (int code = 128; code <= 255; ++code) {
    high += static_cast<char>(code);
  }
  const std::string header = "T \r\nX \r\n- \r\n";
  for (std::size_t at = 0; at + 64 <= high.size(); at += 64) {
    const std::string record = " " + high.substr(at, 64);
    DataSetFileCheck check = CheckDataSetFile(header + record + "\r\n");
    ASSERT_EQ("", check.refusal) << "codes from " << 128 + at;
    EXPECT_EQ(PaddedRecord(record), check.file.RecordLines[1]);
  }
  for (int code = 0; code < 32; ++code) {
    if (code == '\r' || code == '\n') continue;
    for (std::size_t at : {0, 5, 8, 31}) {
      std::string record(40, 'a');
      record[at] = static_cast<char>(code);
      DataSetFileCheck check = CheckDataSetFile(header + record + "\r\n");
      EXPECT_EQ("control code " + std::to_string(code), check.refusal)
          << "code " << code << " at " << at;
      EXPECT_EQ(4, check.line);
    }
  }
}

// The check in place finds what the copying check finds, its lines left in the bytes.
TEST(CheckDataSetFileInPlace, ViewsTheRecordLinesOfTheBytesChecked) {
  const std::string bytes = kExampleFile.substr(0, 57) + " 42 Smith    M     \r\n 37 Jones\r\n";
  DataSetFileViewCheck check = CheckDataSetFileInPlace(bytes);
  ASSERT_EQ("", check.refusal);
  ASSERT_EQ(2, check.file.RecordLineCount);
  EXPECT_EQ(" 42 Smith    M     ", check.file.RecordLines[1]);
  EXPECT_EQ(bytes.data() + 57, check.file.RecordLines[1].data());
  EXPECT_EQ(" 37 Jones", check.file.RecordLines[2]);
  DataSet fromView;
  TakeDataSetFile(check.file, fromView);
  DataSet expected = ExampleDataSet();
  WriteField(expected, 3, 2, "   ");
  ExpectSameDataSet(expected, fromView);
  ExpectSameDataSet(Loaded(CheckDataSetFile(bytes).file), fromView);
}

TEST(FileLineReader, EndsLinesAtEitherCodeSkipsEmptyLinesAndCutsAt128) {
  struct Piece {
    std::string text;
    int line;
    bool split;
    int controlCode = -1;
  };
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<Piece> pieces;
  };
  const std::string long128(128, 'a');
  const Case cases[] = {
      {"CR LF, LF and CR",
       "A\r\nB\nC\rD",
       {{"A", 1, false}, {"B", 2, false}, {"C", 3, false}, {"D", 4, false}}},
      {"empty lines skipped but counted", "\r\n\n\rX\r\n\r\n", {{"X", 4, false}}},
      {"exactly 128 characters", long128 + "\r\nB", {{long128, 1, false}, {"B", 2, false}}},
      {"130 characters", long128 + "bc\r\n", {{long128, 1, true}, {"bc", 1, false}}},
      {"nothing but line ends", "\r\n\r\n", {}},
      // A control code inside the line is told, and the line still ends at its line end.
      {"tab and DEL inside", "A\tB\x7f\r\nC", {{"A\tB\x7f", 1, false, 9}, {"C", 2, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileLineReader reader(c.bytes);
    std::string_view line;
    for (const Piece& piece : c.pieces) {
      ASSERT_TRUE(reader.ReadFileLine(line));
      EXPECT_EQ(piece.text, line);
      EXPECT_EQ(piece.line, reader.LineNumber());
      EXPECT_EQ(piece.split, reader.Split());
      EXPECT_EQ(piece.controlCode, reader.ControlCode());
    }
    EXPECT_FALSE(reader.ReadFileLine(line));
  }
}

}  // namespace
}  // namespace tabulor
