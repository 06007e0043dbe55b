// The data set's limits at their value, one under and one over, where a user meets them: the
// widths, the 75 columns of a record and the name lengths at Define; the records, variables,
// widths, columns and line lengths of a file at Load; the length of a file name at Load and
// Save. Each run starts at the main menu; the screen says what was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "platform/terminal.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i)
    all += text;
  return all;
}

// At Define, one variable of the width typed, named as typed, Numeric (the offered N), with Y
// to the next question (the offered Y).
std::string DefinedVariable(const std::string& width, const std::string& name) {
  return width + "<ret>" + name + "<ret><ret><ret>";
}

// Row 2 once the width is taken: the width prompt with its answer, then the name prompt.
std::string NameAsked(int variable, const std::string& width) {
  // The number as number-to-text writes it, with a blank for the sign.
  std::string row = "Variable  " + std::to_string(variable) +
                    " width (1-10): " + std::string(2 - width.size(), ' ') + width;
  row.resize(34, ' ');
  return row + "Variable name:";
}

// Row 3 as a message at its column leaves it.
std::string MessageAt(int col, const std::string& text) {
  return std::string(static_cast<std::size_t>(col - 1), ' ') + text;
}

TEST(DefineLimits, WidthsColumnsAndNames) {
  struct Case {
    const char* name;
    std::string keys;  // at Define, from variable 1
    std::string row2;  // the start of what is asked next
    std::string row3;
    std::int16_t variables;
    int beeps;
  };
  const std::string widthWrong = MessageAt(11, "Variables can range from 1 to 10 characters wide.");
  const std::string w1 = DefinedVariable("1", "A");
  // 36 variables of width 1 take 72 columns; the 37th starts in column 73, and its field and
  // the blank after it must end by column 75: width 2 at most. After 37 of width 1 the next
  // would start in column 75: no room.
  const Case cases[] = {
      // A refused width is asked again, with the offered 8.
      {"width 0", "0<ret>", "Variable  1 width (1-10):  8", widthWrong, 0, 1},
      {"width 1", "1<ret>", NameAsked(1, "1"), "", 0, 0},
      {"width 2", "2<ret>", NameAsked(1, "2"), "", 0, 0},
      {"width 9", "9<ret>", NameAsked(1, "9"), "", 0, 0},
      {"width 10", "10<ret>", NameAsked(1, "10"), "", 0, 0},
      {"width 11", "11<ret>", "Variable  1 width (1-10):  8", widthWrong, 0, 1},
      {"74 columns", Repeated(w1, 36) + "1<ret>", NameAsked(37, "1"), "", 36, 0},
      {"75 columns", Repeated(w1, 36) + "2<ret>", NameAsked(37, "2"), "", 36, 0},
      {"76 columns", Repeated(w1, 36) + "3<ret>", "Variable  37 width (1-10):  8",
       MessageAt(10, "Only room for 2 more character(s)"), 36, 1},
      {"75 columns defined", Repeated(w1, 36) + "2<ret>AB<ret><ret>n<ret>", "", "", 37, 0},
      {"a 38th variable", Repeated(w1, 37) + "1<ret>", "Variable  38 width (1-10):  8",
       MessageAt(10, "Only room for 0 more character(s)"), 37, 1},
      // The name field is as wide as the variable: a fourth letter in width 3 is refused.
      {"name shorter", "3<ret>AB<ret><ret>n<ret>", "", "", 1, 0},
      {"name as wide", "3<ret>ABC<ret><ret>n<ret>", "", "", 1, 0},
      {"name wider", "3<ret>ABCD<ret><ret>n<ret>", "", "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.Type("<ret><ret>" + c.keys);  // past the title; Define is the first item of the menu
    EXPECT_THROW(RunProgram(hp.program), RunStopped);
    EXPECT_EQ(hp.Row(2).substr(0, c.row2.size()), c.row2);
    EXPECT_EQ(hp.Row(3), c.row3);
    EXPECT_EQ(hp.data().VariableCount, c.variables);
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

// The names in the grid's top border after Define: each centred in its width from column 5.
TEST(DefineLimits, TheNamesAsTheBorderShowsThem) {
  struct Case {
    std::string keys;
    std::string border;  // row 5 from column 5, up to the last name
  };
  const Case cases[] = {
      {"3<ret>AB<ret><ret>n<ret>", "AB"},
      {"3<ret>ABC<ret><ret>n<ret>", "ABC"},
      {"3<ret>ABCD<ret><ret>n<ret>", "ABC"},
      {Repeated(DefinedVariable("1", "A"), 36) + "2<ret>BC<ret><ret>n<ret>",
       Repeated("A─", 36) + "BC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.Type("<ret><ret>" + c.keys);
    EXPECT_THROW(RunProgram(hp.program), RunStopped);
    const std::string row5 = hp.Row(5);
    const std::string prefix = "  ┌─";
    ASSERT_TRUE(row5.starts_with(prefix)) << row5;
    EXPECT_EQ(row5.substr(prefix.size(), c.border.size()), c.border);
  }
}

// ---- Data set files at Load ----

std::string RecordLine(std::string text) {
  text.resize(75, ' ');
  return text + "\r\n";
}

// Variables of the given widths, all Numeric and named A, B, ...; one record of 1s.
std::string FileOfWidths(const std::vector<int>& widths) {
  std::string types, names, dashes, record;
  for (std::size_t v = 0; v < widths.size(); ++v) {
    const auto width = static_cast<std::size_t>(widths[v]);
    types += "N" + std::string(width, ' ');
    names += std::string(1, static_cast<char>('A' + v % 26)) + std::string(width, ' ');
    dashes += std::string(width, '-') + " ";
    record += std::string(width - 1, ' ') + "1 ";
  }
  return types + "\r\n" + names + "\r\n" + dashes + "\r\n" + RecordLine(record);
}

std::string FileOfRecords(int count) {
  std::string file = "N \r\nA \r\n- \r\n";
  for (int r = 1; r <= count; ++r)
    file += RecordLine(std::to_string(r % 10));
  return file;
}

// One record line of the given length: the value 7 and blanks after it.
std::string FileWithLineOf(std::size_t length) {
  return "N \r\nA \r\n- \r\n7" + std::string(length - 1, ' ') + "\r\n";
}

TEST(LoadLimits, TheFileIsTakenUpToEachLimitAndRefusedBeyond) {
  struct Case {
    const char* name;
    std::string file;
    std::string refusal;  // the reason on row 3, or "" when the file is loaded
    std::int16_t records;
    std::int16_t variables;
  };
  auto widths = [](int count, int width) { return std::vector<int>(count, width); };
  // Six variables of width 10 take 66 columns; the seventh's field and blank end the record.
  auto seventh = [](int width) {
    std::vector<int> all(6, 10);
    all.push_back(width);
    return all;
  };
  const Case cases[] = {
      {"199 records", FileOfRecords(199), "", 199, 1},
      {"200 records", FileOfRecords(200), "", 200, 1},
      {"201 records", FileOfRecords(201), "line 204: more than 200 records", 0, 0},
      {"36 variables", FileOfWidths(widths(36, 1)), "", 1, 36},
      {"37 variables", FileOfWidths(widths(37, 1)), "", 1, 37},
      {"38 variables", FileOfWidths(widths(38, 1)), "line 3: more than 37 variables", 0, 0},
      {"width 9", FileOfWidths({9}), "", 1, 1},
      {"width 10", FileOfWidths({10}), "", 1, 1},
      {"width 11", FileOfWidths({11}), "line 3: width over 10", 0, 0},
      {"74 columns", FileOfWidths(seventh(7)), "", 1, 7},
      {"75 columns", FileOfWidths(seventh(8)), "", 1, 7},
      {"76 columns", FileOfWidths(seventh(9)), "line 3: layout wider than 75", 0, 0},
      // A line ends with blanks beyond column 75; the file's lines are read in 128 characters.
      {"a line of 127", FileWithLineOf(127), "", 1, 1},
      {"a line of 128", FileWithLineOf(128), "", 1, 1},
      {"a line of 129", FileWithLineOf(129), "line 4: line over 128 characters", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.files.files["LIMITS"] = c.file;
    hp.Type("<ret>");  // past the title; the main menu waits
    EXPECT_THROW(RunProgram(hp.program, "LIMITS"), RunStopped);
    EXPECT_EQ(hp.Row(3), c.refusal.empty()
                             ? ""
                             : "Error -- LIMITS is not a data set file (" + c.refusal + ").");
    EXPECT_EQ(hp.data().RecordCount, c.records);
    EXPECT_EQ(hp.data().VariableCount, c.variables);
    // Grid row 1 shows record 1, blank when nothing was taken.
    EXPECT_EQ(hp.screen().RowText(6).substr(4, 75) == BlankRecord, c.records == 0) << hp.Row(6);
  }
}

// The Load and Save prompts take a file name of 8 characters; a ninth is refused with a beep.
TEST(FileNameLimits, LoadAndSaveTakeEightCharacters) {
  struct Case {
    std::string typed;
    std::string file;  // the file loaded, and the one saved
    int beeps;
  };
  const Case cases[] = {
      {"ABCDEFG", "ABCDEFG", 0},
      {"ABCDEFGH", "ABCDEFGH", 0},
      {"ABCDEFGHI", "ABCDEFGH", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::HeadlessProgram load;
    testing::AddShippedTableFiles(load.files);
    // AGE holding the length of the file's name.
    for (const std::string name : {"ABCDEFG", "ABCDEFGH"}) {
      load.files.files[name] =
          "N   \r\nAGE \r\n--- \r\n" + RecordLine("  " + std::to_string(name.size()));
    }
    load.Type("<ret>l<ret>" + c.typed + "<ret>");
    EXPECT_THROW(RunProgram(load.program), RunStopped);
    EXPECT_EQ(load.Row(6).substr(0, 7), "  1   " + std::to_string(c.file.size()));
    EXPECT_EQ(load.Beeps(), c.beeps);

    testing::HeadlessProgram save;
    testing::AddShippedTableFiles(save.files);
    save.Type("<ret>s<ret>" + c.typed + "<ret>");
    EXPECT_THROW(RunProgram(save.program), RunStopped);
    EXPECT_EQ(save.files.files.count(c.file), 1u);
    EXPECT_EQ(save.files.files.size(), testing::kTableFileNames.size() + 1);
    EXPECT_EQ(save.Beeps(), c.beeps);
  }
}

}  // namespace
}  // namespace tabulor
