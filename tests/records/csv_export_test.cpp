// Export, and import of what export wrote: the same data set, byte for byte, when every
// variable is as wide as its name or its longest field.
#include "records/csv_export.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "records/csv_import.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

// Texts that need quoting, a guard or another character set, in variables exactly as wide as
// their longest field or name.
DataSet AwkwardTexts() {
  DataSet data;
  AddVariable(data, "NAME", "String", 9);
  AddVariable(data, "N", "Numeric", 4);
  AddVariable(data, "NOTE", "String", 8);
  AddRecord(data, {"Smith, J.", "-4.5", "say \"hi\""});
  AddRecord(data, {"  lead", "1e3", "=SUM(A1)"});
  AddRecord(data, {"caf\x82", "", "-"});  // e acute
  AddRecord(data, {"\xb3"
                   "box",
                   "12", "'quote"});  // a vertical box line
  return data;
}

DataSet LoadedFile(const std::string& path) {
  std::ifstream in(TABULOR_SOURCE_DIR "/" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  DataSetFileCheck check = CheckDataSetFile(bytes.str());
  EXPECT_EQ(check.refusal, "") << path;
  DataSet data;
  TakeDataSetFile(check.file, data);
  return data;
}

CsvImport Imported(const std::string& csv) {
  CsvImport result = ImportCsv(csv, CsvImportOptions{});
  EXPECT_EQ(result.outcome, CsvImport::Outcome::kImported) << result.refusal;
  return result;
}

TEST(ExportCsv, NamesAndFieldsWithoutPaddingQuotedWhereNeeded) {
  EXPECT_EQ(ExportCsv(AwkwardTexts()),
            "NAME,N,NOTE\r\n"
            "\"Smith, J.\",-4.5,\"say \"\"hi\"\"\"\r\n"
            "\"  lead\",1e3,'=SUM(A1)\r\n"
            "caf\xc3\xa9,,'-\r\n"
            "\xe2\x94\x82"
            "box,12,''quote\r\n");
}

TEST(ExportCsv, ImportOfTheExportGivesTheSameDataSetFile) {
  const DataSet original = AwkwardTexts();
  CsvImport result = Imported(ExportCsv(original));
  EXPECT_EQ(FormatDataSetFile(result.data), FormatDataSetFile(original));
  EXPECT_EQ(result.renamed.size(), 0u);
}

// Where widths are wider than the data, import makes them narrower; the data stays the same.
TEST(ExportCsv, ShippedDataSetsComeBackWithTheSameFields) {
  for (const char* path : {"examples/CLASS", "tests/terminal/fixtures/SURVEY"}) {
    SCOPED_TRACE(path);
    const DataSet original = LoadedFile(path);
    const std::string csv = ExportCsv(original);
    CsvImport result = Imported(csv);
    EXPECT_EQ(ExportCsv(result.data), csv);
    ASSERT_EQ(result.data.VariableCount, original.VariableCount);
    for (std::int16_t v = 1; v <= original.VariableCount; ++v)
      EXPECT_EQ(result.data.VarType[v], original.VarType[v]) << v;
    EXPECT_EQ(result.data.RecordCount, original.RecordCount);
  }
}

// A number in a Numeric field goes out as it is, for a spreadsheet, R and pandas to read as a
// number; the apostrophe goes only before a text that a spreadsheet would run as a formula.
TEST(ExportCsv, TheGuardGoesOnlyBeforeATextThatIsNoNumber) {
  DataSet data;
  AddVariable(data, "N", "Numeric", 5);
  AddVariable(data, "T", "String", 4);
  AddRecord(data, {"-1.5", "=1+2"});
  AddRecord(data, {"-0.25", "+x"});
  AddRecord(data, {"+5", "-x"});
  AddRecord(data, {"1e3", "@x"});
  AddRecord(data, {"7", "'x"});
  EXPECT_EQ(ExportCsv(data), "N,T\r\n-1.5,'=1+2\r\n-0.25,'+x\r\n+5,'-x\r\n1e3,'@x\r\n7,''x\r\n");
}

// Codes of a Text variable (007, 1), and texts import would take for a number or a missing
// value, go out in quotes, which import takes for text; where quotes are needed all the same,
// an apostrophe in front.
DataSet Codes() {
  DataSet data;
  AddVariable(data, "CODE", "String", 4);
  AddVariable(data, "X", "Numeric", 5);
  AddRecord(data, {"007", "1.5"});
  AddRecord(data, {"1", "-0.25"});
  AddRecord(data, {"NA", "3"});
  AddRecord(data, {"1,5", "1E+20"});
  AddRecord(data, {"-1.5", ""});
  return data;
}

TEST(ExportCsv, TextsThatLookLikeNumbersComeBackAsText) {
  struct Case {
    CsvExportOptions options;
    CsvImportOptions importOptions;
    std::string csv;
  };
  const Case cases[] = {
      {{},
       {},
       "CODE,X\r\n\"007\",1.5\r\n\"1\",-0.25\r\n\"NA\",3\r\n\"'1,5\",1E+20\r\n\"-1.5\",\r\n"},
      // A decimal-comma locale's spreadsheet: semicolons, and a comma for the point.
      {{.delimiter = ';', .decimalComma = false},
       {.delimiter = ';', .columns = {}, .decimalComma = false},
       "CODE;X\r\n\"007\";1,5\r\n\"1\";-0,25\r\n\"NA\";3\r\n\"1,5\";1E+20\r\n\"-1.5\";\r\n"},
      {{.delimiter = ',', .decimalComma = true},
       {.delimiter = ',', .columns = {}, .decimalComma = true},
       "CODE,X\r\n\"007\",\"1,5\"\r\n\"1\",\"-0,25\"\r\n\"NA\",3\r\n\"'1,5\",1E+20\r\n"
       "\"-1.5\",\r\n"},
  };
  const DataSet original = Codes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    const std::string csv = ExportCsv(original, c.options);
    EXPECT_EQ(csv, c.csv);
    const CsvImport back = ImportCsv(csv, c.importOptions);
    ASSERT_EQ(back.outcome, CsvImport::Outcome::kImported) << back.refusal;
    EXPECT_EQ(FormatDataSetFile(back.data), FormatDataSetFile(original));
  }
}

}  // namespace
}  // namespace tabulor
