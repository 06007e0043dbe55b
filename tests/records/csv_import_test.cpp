// CSV files of the shapes users bring (a spreadsheet's export, quoted cells, semicolons, empty
// cells, names beyond ASCII), turned into data set files, and the files import refuses.
#include "records/csv_import.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/data_set_file.hpp"
#include "records/field_access.hpp"
#include "support/data_set_fixture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using Outcome = CsvImport::Outcome;

std::string Fixture(const std::string& name) {
  std::ifstream in(TABULOR_SOURCE_DIR "/tests/fixtures/csv/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A data set file from its three header lines and its records without their padding.
std::string DataSetFileOf(const std::vector<std::string>& header,
                          const std::vector<std::string>& records) {
  std::string file;
  for (const std::string& line : header)
    file += line + "\r\n";
  for (const std::string& record : records)
    file += testing::PaddedRecord(record) + "\r\n";
  return file;
}

// A header x,y and the records i,2i for i from 1 to count.
std::string RowsOfY(int count) {
  std::string text = "x,y\n";
  for (int i = 1; i <= count; ++i)
    text += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
  return text;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

TEST(ImportCsv, RealWorldShapesGiveTheDataSetAndTheSummary) {
  const std::string kIdeographs = "\xe5\x90\x8d\xe5\x89\x8d";
  const std::string kNaive = "na\xc3\xafve";
  const std::string kUnknownInName = "characters not in the character set as ?";
  struct Case {
    const char* fixture;
    char delimiter;
    std::string file;  // the data set file Save would write; CP437 bytes
    std::vector<std::string> summary;
  };
  const Case cases[] = {
      {.fixture = "spreadsheet_bom_crlf.csv",
       .delimiter = ',',
       .file = DataSetFileOf(
           {"T          T   N   N          N      ", "Name       Sex Age Height     Weight ",
            "---------- --- --- ---------- ------ "},
           {"Adams      F    19      163.5   64.7", "Baker      M    22      175.6   76.2",
            "Clark      M    19      183.3   86.7", "Davis-Whit M    22 175.333333   73.7"}),
       .summary = {"4 records, 5 variables:", "  Name        Text     width 10",
                   "  Sex         Text     width 3", "  Age         Numeric  width 3",
                   "  Height      Numeric  width 10", "  Weight      Numeric  width 6",
                   "  1 Numeric cell rounded to fit 10 characters (first: line 5, Height)",
                   "  1 Text cell cut to 10 characters (first: line 5, Name)"}},
      {.fixture = "quoted_fields.csv",
       .delimiter = ',',
       .file = DataSetFileOf({"T          T          N     ", "name       comment    score ",
                              "---------- ---------- ----- "},
                             {"Smith, Joh He said \"h    12", "Multi Line a,b            7",
                              "Plain        padded       3"}),
       .summary = {"3 records, 3 variables:", "  name        Text     width 10",
                   "  comment     Text     width 10", "  score       Numeric  width 5",
                   "  2 Text cells cut to 10 characters (first: line 2, name)",
                   "  1 cell with line breaks, now blanks (first: line 3, name)"}},
      {.fixture = "semicolons.csv",
       .delimiter = ';',
       // o and O with diaeresis are 148 and 153 in the character set.
       .file = DataSetFileOf(
           {"T          T          N         ", "Land       Stadt      Einwohner ",
            "---------- ---------- --------- "},
           {"Deutschlan K\x94ln, Stad   1084000", "\x99sterreich Wien         1897000"}),
       .summary = {"2 records, 3 variables:", "  Land        Text     width 10",
                   "  Stadt       Text     width 10", "  Einwohner   Numeric  width 9",
                   "  2 Text cells cut to 10 characters (first: line 2, Land)"}},
      {.fixture = "empty_cells.csv",
       .delimiter = ',',
       .file = DataSetFileOf({"N  T     N     ", "id group value ", "-- ----- ----- "},
                             {" 1 A       3.5", " 2", " 3 B", " 4 C"}),
       .summary = {"4 records, 3 variables:", "  id          Numeric  width 2",
                   "  group       Text     width 5", "  value       Numeric  width 5",
                   "  1 row without any text left out (first: line 4)",
                   "  1 row with fewer cells than the header, the rest empty (first: line 5)",
                   // Each column's missing cells, which the analyses leave out.
                   "  group: 1 cell empty or NA, stored empty (first: line 3)",
                   "  value: 3 cells empty or NA, stored empty (first: line 3)",
                   "  1 column without name or data left out"}},
      {.fixture = "non_ascii_names.csv",
       .delimiter = ',',
       // Größe, Ålder and naïve have their letters in the character set; the two ideographs
       // and the ligature do not. Octal escapes where a letter follows a byte.
       .file = DataSetFileOf({"N     N     T   T     ", "Gr\x94\341e \x8flder ??  na\x8bve ",
                              "----- ----- --- ----- "},
                             {" 1.80    34 Zo\x89 ?uvre"}),
       .summary = {"1 record, 4 variables:", "  Gr\xc3\xb6\xc3\237e       Numeric  width 5",
                   "  \xc3\x85lder       Numeric  width 5", "  ??          Text     width 3",
                   "  na\xc3\xafve       Text     width 5",
                   "  name '" + kIdeographs + "' -> ?? (" + kUnknownInName + ")",
                   "  1 cell with characters the character set lacks, now ? (first: line 2, " +
                       kNaive + ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CsvImport result = ImportCsv(Fixture(c.fixture), {.delimiter = c.delimiter, .columns = {}});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    std::string file = FormatDataSetFile(result.data);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(Lines(ImportSummary(result)), Lines(c.summary));
    // What import writes, Load takes.
    EXPECT_EQ(CheckDataSetFile(file).refusal, "");
  }
}

TEST(ImportCsv, RefusesMalformedAndOversizedFilesSayingWhereAndByHowMuch) {
  struct Case {
    const char* what;
    std::string bytes;
    CsvImportOptions options;
    Outcome outcome;
    int line;
    std::vector<std::string> saying;
  };
  std::string thirtyEight = "a";
  for (int i = 2; i <= 38; ++i)
    thirtyEight += ",a" + std::to_string(i);
  thirtyEight += "\n1";
  for (int i = 2; i <= 38; ++i)
    thirtyEight += ",1";
  const Case cases[] = {
      {"unterminated quote",
       Fixture("unterminated_quote.csv"),
       {},
       Outcome::kRefused,
       3,
       {"a quoted cell is never closed"}},
      {"more cells than the header",
       Fixture("extra_cells.csv"),
       {},
       Outcome::kRefused,
       3,
       {"3 cells, the header has 2"}},
      {"quote inside an unquoted cell",
       "h,w\nAl,5'11\"\n",
       {},
       Outcome::kRefused,
       2,
       {"a quote inside an unquoted cell"}},
      {"text after a closing quote",
       "h\n\"a\"b\n",
       {},
       Outcome::kRefused,
       2,
       {"text after a closing quote"}},
      {"empty file", "", {}, Outcome::kRefused, 0, {"no header row"}},
      {"201 rows",
       Fixture("rows_201.csv"),
       {},
       Outcome::kRefused,
       0,
       {"more than 200 records, at most 200: record 201 starts on line 202",
        "take 200 of them with --rows FIRST-LAST, as in --rows 1-200"}},
      // Counted from the first record taken: records 5 to 204 would fit.
      {"201 rows from the fifth on",
       RowsOfY(400),
       {.columns = {}, .rows = std::pair{5, 300}},
       Outcome::kRefused,
       0,
       {"record 205 starts on line 206", "as in --rows 5-204"}},
      {"too wide",
       Fixture("too_wide.csv"),
       {},
       Outcome::kRefused,
       0,
       {"take 88 columns of a record, at most 75 (13 too many)", "--columns A,B,C",
        "c1 10, c2 10, c3 10"}},
      {"38 variables",
       thirtyEight,
       {},
       Outcome::kRefused,
       0,
       {"38 variables, at most 37 (1 too many)", "--columns"}},
      {"unknown column",
       Fixture("too_wide.csv"),
       {.columns = {"c1", "c9"}},
       Outcome::kUnknownColumn,
       0,
       {"no column 'c9'", "c1, c2, c3, c4, c5, c6, c7, c8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.bytes, c.options);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.line, c.line);
    for (const std::string& part : c.saying)
      EXPECT_NE(result.refusal.find(part), std::string::npos) << result.refusal;
    EXPECT_EQ(result.data.VariableCount, 0);
  }
}

// --rows takes a run of the records, counted from 1 over the rows with text after the header;
// rows without text before the first are not counted.
TEST(ImportCsv, RowsTakeARunOfTheRecords) {
  struct Case {
    const char* what;
    std::string bytes;
    std::pair<int, int> rows;
    std::vector<std::string> records;  // the y fields taken
    std::string summary;
  };
  const Case cases[] = {
      {"the first 200 of 201",
       Fixture("rows_201.csv"),
       {1, 200},
       {"2", "400"},
       "  --rows 1-200: records 1 to 200 of the file"},
      {"the last of 201",
       Fixture("rows_201.csv"),
       {201, 300},
       {"402", "402"},
       "  --rows 201-300: records 201 to 201 of the file"},
      {"two, past a row without text",
       "x,y\n1,10\n,\n2,20\n3,30\n",
       {2, 3},
       {"20", "30"},
       "  --rows 2-3: records 2 to 3 of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.bytes, {.columns = {}, .rows = c.rows});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    const DataSet& data = result.data;
    ASSERT_GE(data.RecordCount, 1);
    EXPECT_EQ(RemoveBlanks(FieldText(data, 2, 1)), c.records.front());
    EXPECT_EQ(RemoveBlanks(FieldText(data, 2, data.RecordCount)), c.records.back());
    EXPECT_NE(Lines(ImportSummary(result)).find(c.summary + "\n"), std::string::npos)
        << Lines(ImportSummary(result));
  }
  EXPECT_EQ(ImportCsv(Fixture("rows_201.csv"), {.columns = {}, .rows = std::pair{1, 200}})
                .data.RecordCount,
            200);
}

// A semicolon or a tab in the header of a file read as one column most likely divides its
// cells: import says which --delimiter to try, whether it took the file or refused it.
TEST(ImportCsv, AOneColumnHeaderWithASemicolonOrATabSuggestsTheDelimiter) {
  struct Case {
    const char* what;
    std::string bytes;
    CsvImportOptions options;
    Outcome outcome;
    std::string hint;
  };
  const std::string semicolonHint =
      "the header is one column that holds ';': for cells divided by ';', add --delimiter ';'";
  const std::string tabHint =
      "the header is one column that holds a tab: for cells divided by tabs, add --delimiter tab";
  const Case cases[] = {
      {"semicolons", "Name;Age\nAdams;19\n", {}, Outcome::kImported, semicolonHint},
      {"tabs", "Name\tAge\nAdams\t19\n", {}, Outcome::kImported, tabHint},
      // A comma in a cell makes more cells than the header: refused, and still the hint.
      {"semicolons and a comma", "Name;Age\nAdams;19,5\n", {}, Outcome::kRefused, semicolonHint},
      {"the delimiter given",
       "Name;Age\nAdams;19\n",
       {.delimiter = ';', .columns = {}},
       Outcome::kImported,
       ""},
      {"another delimiter given",
       "Name;Age\nAdams;19\n",
       {.delimiter = '|', .columns = {}},
       Outcome::kImported,
       ""},
      {"two columns", "Name;Age,Sex\nAdams;19,F\n", {}, Outcome::kImported, ""},
      {"one plain column", "Name\nAdams\n", {}, Outcome::kImported, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.bytes, c.options);
    EXPECT_EQ(result.outcome, c.outcome) << result.refusal;
    EXPECT_EQ(result.delimiterHint, c.hint);
  }
}

TEST(ImportCsv, ColumnsChooseWhichAndInWhatOrder) {
  CsvImport result = ImportCsv(Fixture("too_wide.csv"), {.columns = {"c3", "C1"}});
  ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
  EXPECT_EQ(
      FormatDataSetFile(result.data),
      DataSetFileOf({"T          T          ", "c3         c1         ", "---------- ---------- "},
                    {"abcdefghij abcdefghij"}));
}

TEST(ImportCsv, NamesAreStoredAsDefineStoresThemAndMadeUnique) {
  // Define keeps the first word of a name, at most as long as the width (10 at most), in the
  // case typed; FindVariable ignores case, so a and A would be one name.
  CsvImport result =
      ImportCsv("a,A,a b,A2,,'=x,Longer than ten\n1,2,3,4,5,6,7\n", CsvImportOptions{});
  ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
  std::vector<std::string> names;
  for (std::int16_t v = 1; v <= result.data.VariableCount; ++v)
    names.push_back(result.data.VarName[v]);
  // A2 is taken by a column of its own, so the second and third a become A3 and a4.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "A3", "a4", "A2", "V5", "=x", "Longer"}));
  EXPECT_EQ(Lines(result.renamed), Lines({"'A' -> A3 (the name of an earlier column)",
                                          "'a b' -> a4 (first word only, the name of an earlier "
                                          "column)",
                                          "'' -> V5 (no name in the header)",
                                          "'Longer than ten' -> Longer (first word only)"}));
}

TEST(ImportCsv, TypeIsNumericOnlyWhenEveryCellIsANumber) {
  struct Case {
    const char* csv;
    const char* type;
  };
  const Case cases[] = {
      {"x\n1\n-2.5\n1e3\n", "Numeric"},
      {"x\n1\n\n \n2\n", "Numeric"},  // empty cells do not count
      {"x\n1\n1,5\n", "String"},      // "1,5" quoted below
      {"x\n1\nn/a\n", "String"},
      {"x\n1\n-\n", "String"},
      // The field keeps the first ten characters, and an export of them reads as a number.
      {"x\n1\n0301234567-9\n", "Numeric"},
      {"x\n1\n030123456-79\n", "String"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    std::string csv = c.csv;
    if (csv.find("1,5") != std::string::npos) csv = "x\n1\n\"1,5\"\n";
    CsvImport result = ImportCsv(csv, CsvImportOptions{});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    EXPECT_EQ(result.data.VarType[1], c.type);
  }
}

TEST(ImportCsv, LongNumbersAreRoundedToTenCharacters) {
  struct Case {
    const char* cell;
    const char* stored;
  };
  const Case cases[] = {
      {"3.14159265358979", "3.14159265"},
      {"-1234.567890123", "-1234.5679"},
      {"1.000000000001", "1"},
      {"0.1234567890123", ".123456789"},
      {"12345678901.5", "1.2346E+10"},    // no fixed form fits
      {"0.000000000123", "1.23E-10"},     // the fixed form would lose every digit
      {"0.0000001234567", "1.2346E-07"},  // .000000123 keeps fewer digits
      {"1234567890", "1234567890"},       // ten characters fit as they are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    CsvImport result = ImportCsv(std::string("x\n") + c.cell + "\n", CsvImportOptions{});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    ASSERT_EQ(result.data.VarType[1], "Numeric");
    std::string field = result.data.RecordTable[1].substr(0, result.data.VarWidth[1]);
    EXPECT_EQ(field.substr(field.find_first_not_of(' ')), c.stored);
    EXPECT_EQ(result.numbersRounded.count, std::string(c.cell).size() > 10 ? 1 : 0);
  }
}

TEST(ImportCsv, CharactersOutsideTheCharacterSetAndLineBreaks) {
  struct Case {
    const char* what;
    std::string cell;  // as it stands in the CSV file
    std::string text;  // the stored field, CP437
    int unknown;
    int lineBreaks;
  };
  const Case cases[] = {
      {"e acute is 130", "caf\xc3\xa9", "caf\x82", 0, 0},
      {"box drawing is in the set", "\xe2\x94\x82x", "\xb3x", 0, 0},
      {"euro sign is not", "5\xe2\x82\xac", "5?", 1, 0},
      {"u and a combining diaeresis are u umlaut, 129", "Mu\xcc\x88ller", "M\x81ller", 0, 0},
      {"A and a combining ring are 143", "A\xcc\x8a", "\x8f", 0, 0},
      {"the angstrom sign is A with a ring", "\xe2\x84\xab", "\x8f", 0, 0},
      {"x has no diaeresis in the set", "x\xcc\x88", "x?", 1, 0},
      {"a lone combining accent",
       "\xcc\x81"
       "a",
       "?a", 1, 0},
      {"escape code", "a\x1b[1mb", "a?[1mb", 1, 0},
      {"tab inside a cell", "\"a\tb\"", "a?b", 1, 0},
      {"CR LF inside a cell", "\"a\r\nb\"", "a b", 0, 1},
      {"formula guard", "'=1+2", "=1+2", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv("t,n\n" + c.cell + ",x\n", CsvImportOptions{});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    EXPECT_EQ(result.data.RecordTable[1].substr(0, c.text.size()), c.text);
    EXPECT_EQ(result.unknownCharacters.count, c.unknown);
    EXPECT_EQ(result.lineBreaks.count, c.lineBreaks);
  }
}

TEST(ImportCsv, TabDelimiterAndBlanksAroundUnquotedCells) {
  CsvImport tabs = ImportCsv("a\tb\n1\t x y \n", {.delimiter = '\t', .columns = {}});
  ASSERT_EQ(tabs.outcome, Outcome::kImported) << tabs.refusal;
  EXPECT_EQ(FormatDataSetFile(tabs.data), DataSetFileOf({"N T   ", "a b   ", "- --- "}, {"1 x y"}));
  // A hand-written "a, b" has its blanks dropped; quoted blanks are the cell's own.
  CsvImport blanks = ImportCsv("a, b\n1, \"  x\"\n", CsvImportOptions{});
  ASSERT_EQ(blanks.outcome, Outcome::kImported) << blanks.refusal;
  EXPECT_EQ(FormatDataSetFile(blanks.data),
            DataSetFileOf({"N T   ", "a b   ", "- --- "}, {"1   x"}));
  // Quoted blanks before a number are no part of it as a Numeric field, plain or in thousands
  // (by hand: right-aligned in the width of the widest number).
  CsvImport number = ImportCsv("X,Y\n\" 12\",\" 12\"\n3,\"1,234\"\n", CsvImportOptions{});
  ASSERT_EQ(number.outcome, Outcome::kImported) << number.refusal;
  EXPECT_EQ(FormatDataSetFile(number.data),
            DataSetFileOf({"N  N    ", "X  Y    ", "-- ---- "}, {"12   12", " 3 1234"}));
}

// Header texts reached the terminal with their escape codes in the import's messages.
TEST(ImportCsv, HeaderTextInMessagesHasItsControlCodesEscaped) {
  const std::string header = "\"Na\x1b[2Jme\",\"\x1b]0;owned\x07\"";
  CsvImport renamed = ImportCsv(header + "\nx,1\n", CsvImportOptions{});
  ASSERT_EQ(renamed.outcome, Outcome::kImported) << renamed.refusal;
  EXPECT_EQ(
      Lines(renamed.renamed),
      Lines({"'Na\\x1b[2Jme' -> Na?[2Jme (characters not in the character set as ?)",
             "'\\x1b]0;owned\\x07' -> ?]0;owned? (characters not in the character set as ?)"}));

  CsvImport unknown = ImportCsv(header + "\n", {.columns = {"b\x1b"}});
  ASSERT_EQ(unknown.outcome, Outcome::kUnknownColumn);
  EXPECT_EQ(unknown.refusal,
            "no column 'b\\x1b'; the columns are: Na\\x1b[2Jme, \\x1b]0;owned\\x07");

  // Eight columns of ten characters take 88 columns of a record.
  std::string wide = header + ",c3,c4,c5,c6,c7,c8\n" + std::string(10, 'a');
  for (int c = 2; c <= 8; ++c)
    wide += "," + std::string(10, 'a');
  CsvImport tooWide = ImportCsv(wide + "\n", CsvImportOptions{});
  ASSERT_EQ(tooWide.outcome, Outcome::kRefused);
  EXPECT_NE(tooWide.refusal.find("Na\\x1b[2Jme 10, \\x1b]0;owned\\x07 10"), std::string::npos)
      << tooWide.refusal;
  for (const CsvImport* result : {&renamed, &unknown, &tooWide}) {
    std::string all = result->refusal;
    for (const std::string& line : ImportSummary(*result))
      all += line;
    EXPECT_EQ(all.find('\x1b'), std::string::npos) << all;
    EXPECT_EQ(all.find('\x07'), std::string::npos) << all;
  }
}

// A CR alone inside a quoted cell, then text and an LF, counted the LF as the end of a CR LF:
// every line after it was one too low.
TEST(ImportCsv, LinesEndWithCrLfLfOrACrAloneInsideQuotesToo) {
  struct Case {
    const char* what;
    std::string csv;
    int line;  // of the text cut to 10 characters
  };
  const Case cases[] = {
      {"LF", "t\nx\nabcdefghijk\n", 3},
      {"CR LF", "t\r\nx\r\nabcdefghijk\r\n", 3},
      {"CR alone", "t\rx\rabcdefghijk\r", 3},
      {"blank lines of each kind", "t\n\r\n\r\n  \nabcdefghijk\n", 5},
      {"CR LF in a quoted cell", "t\n\"a\r\nb\"\nabcdefghijk\n", 4},
      {"CR alone in a quoted cell", "t\n\"a\rb\"\nabcdefghijk\n", 4},
      {"CR alone in a quoted cell, then CR LF", "t\r\n\"a\rb\"\r\nabcdefghijk\r\n", 4},
      {"LF then CR in a quoted cell", "t\n\"a\n\rb\"\nabcdefghijk\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.csv, CsvImportOptions{});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    EXPECT_EQ(result.textsCut.count, 1);
    EXPECT_EQ(result.textsCut.firstLine, c.line);
  }
}

// Ten blanks and more in front of a text left its field blank: the record was blank, and the
// data set ended before it.
TEST(ImportCsv, ATextCutToTenCharactersKeepsSomeOfItsText) {
  CsvImport result = ImportCsv("t\n\"            x\"\n\"  padded\"\nlast\n", CsvImportOptions{});
  ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
  EXPECT_EQ(result.data.RecordCount, 3);
  EXPECT_EQ(result.data.RecordTable[1].substr(0, 8), "x       ");
  EXPECT_EQ(result.data.RecordTable[2].substr(0, 8), "  padded");
  EXPECT_EQ(result.textsCut.count, 1);
}

TEST(ImportCsv, ATextCutToTenCharactersLosesTheBlankAtTheCut) {
  CsvImport result = ImportCsv("t,n\nabcdefghi jk,1\nabc,2\n", CsvImportOptions{});
  ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
  // Nine characters wide, as wide as its longest field: export and import give it back.
  EXPECT_EQ(result.data.VarWidth[1], 9);
  EXPECT_EQ(result.textsCut.count, 1);
  EXPECT_EQ(result.data.RecordTable[1].substr(0, 11), "abcdefghi 1");
}

}  // namespace
}  // namespace tabulor
