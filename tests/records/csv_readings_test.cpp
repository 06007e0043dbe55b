// How the import reads what other programs write: missing markers, decimal commas, thousands
// separators, numbers in Text columns, and the quotes and apostrophes that mark a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/csv_import.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using Outcome = CsvImport::Outcome;

CsvImport Imported(const std::string& csv, char delimiter = ',', bool decimalComma = false) {
  CsvImport result =
      ImportCsv(csv, {.delimiter = delimiter, .columns = {}, .decimalComma = decimalComma});
  EXPECT_EQ(result.outcome, Outcome::kImported) << result.refusal;
  return result;
}

// The fields of variable v, record by record, without the blanks that pad them.
std::vector<std::string> Fields(const DataSet& data, std::int16_t v) {
  std::vector<std::string> fields;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    fields.push_back(
        RemoveBlanks(data.RecordTable[r].substr(static_cast<std::size_t>(data.VarStart[v] - 1),
                                                static_cast<std::size_t>(data.VarWidth[v]))));
  }
  return fields;
}

std::vector<std::string> SummaryTail(const CsvImport& result) {
  std::vector<std::string> lines = ImportSummary(result);
  lines.erase(lines.begin(), lines.begin() + 1 + result.data.VariableCount);
  return lines;
}

TEST(ImportCsv, MissingMarkersAreStoredEmptyAndTheTypeComesFromTheOtherCells) {
  // R's write.csv(airquality): NA where Ozone is missing. A row keeps its other cells.
  const CsvImport result = Imported(
      "Ozone,Wind,Name\n41,7.4,Ann\nNA,8,Bob\nN/A,12.6,NA\n#N/A,11.5,\nNaN,14.3,Cy\nnan,14.9,Di\n"
      "NULL,8.6,Ed\nnull,13.8,Fay\n,20.1,Gus\n28,,Hal\n");
  const DataSet& data = result.data;
  EXPECT_EQ(data.VarType[1], "Numeric");
  EXPECT_EQ(data.VarType[2], "Numeric");
  EXPECT_EQ(data.VarType[3], "String");
  EXPECT_EQ(Fields(data, 1),
            (std::vector<std::string>{"41", "", "", "", "", "", "", "", "", "28"}));
  EXPECT_EQ(Fields(data, 3)[2], "");  // NA in a Text column is missing too
  EXPECT_EQ(SummaryTail(result), (std::vector<std::string>{
                                     "  Ozone: 8 cells empty or NA, stored empty (first: line 3)",
                                     "  Wind: 1 cell empty or NA, stored empty (first: line 11)",
                                     "  Name: 2 cells empty or NA, stored empty (first: line 4)"}));
  ASSERT_EQ(result.missing.size(), 3u);
  EXPECT_EQ(result.missing[0].count, 8);
}

TEST(ImportCsv, AMarkerInQuotesItDoesNotNeedIsText) {
  const CsvImport result = Imported("code,n\n\"NA\",1\nUS,2\n");
  EXPECT_EQ(Fields(result.data, 1), (std::vector<std::string>{"NA", "US"}));
  EXPECT_TRUE(result.missing.empty());
}

TEST(ImportCsv, DecimalCommasAreReadWithASemicolonOrWhenAskedFor) {
  struct Case {
    const char* what;
    std::string csv;
    char delimiter;
    bool decimalComma;
    std::vector<std::string> fields;
    std::vector<std::string> summary;
  };
  const Case cases[] = {
      // R's write.csv2(iris): a semicolon between cells, a comma for the point.
      {"a semicolon file",
       "\"Sepal.Length\";\"Species\"\n5,1;\"setosa\"\n4,9;\"setosa\"\n7;\"virginica\"\n-0,25;x\n",
       ';',
       false,
       {"5.1", "4.9", "7", "-0.25"},
       {"  name 'Sepal.Length' -> Sepal.Leng (cut to 10 characters)",
        "  decimal comma read as the point: Sepal.Leng"}},
      {"points between thousands",
       "x;y\n1.234,5;a\n12.345.678,9;b\n3;c\n",
       ';',
       false,
       {"1234.5", "12345678.9", "3"},
       {"  decimal comma read as the point: x", "  thousands separators taken out: x"}},
      {"--decimal-comma beside commas, where the quotes are needed",
       "x,y\n\"5,1\",a\n\"0,5\",b\n",
       ',',
       true,
       {"5.1", "0.5"},
       {"  decimal comma read as the point: x"}},
      {"a point for the point beside a semicolon",
       "x;y\n1.5;a\n2.25;b\n",
       ';',
       false,
       {"1.5", "2.25"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvImport result = Imported(c.csv, c.delimiter, c.decimalComma);
    EXPECT_EQ(result.data.VarType[1], "Numeric");
    EXPECT_EQ(Fields(result.data, 1), c.fields);
    EXPECT_EQ(SummaryTail(result), c.summary);
  }
  // Without a decimal comma, 5,1 is a text, never the number 5.
  const CsvImport text = Imported("x,y\n\"5,1\",a\n\"0,5\",b\n");
  EXPECT_EQ(text.data.VarType[1], "String");
  EXPECT_EQ(Fields(text.data, 1), (std::vector<std::string>{"5,1", "0,5"}));
}

TEST(ImportCsv, ThousandsSeparatorsAreTakenOut) {
  const CsvImport result =
      Imported("pop,x\n\"1,234\",a\n\"12,345.50\",b\n999,c\n\"-1,000,000\",d\n");
  EXPECT_EQ(result.data.VarType[1], "Numeric");
  EXPECT_EQ(Fields(result.data, 1),
            (std::vector<std::string>{"1234", "12345.50", "999", "-1000000"}));
  EXPECT_EQ(SummaryTail(result),
            (std::vector<std::string>{"  thousands separators taken out: pop"}));
  // A group of two is no thousands separator: the column is Text, with 1,23 as it is.
  const CsvImport text = Imported("pop\n\"1,234\"\n\"1,23\"\n");
  EXPECT_EQ(text.data.VarType[1], "String");
  EXPECT_EQ(Fields(text.data, 1), (std::vector<std::string>{"1,234", "1,23"}));
}

TEST(ImportCsv, ATextColumnOfMostlyNumbersIsReportedWithItsFirstException) {
  const CsvImport result = Imported("Ozone,Name\n41,a\nn.a.,b\n36,c\n12%,d\n18,e\n");
  EXPECT_EQ(result.data.VarType[1], "String");
  EXPECT_EQ(SummaryTail(result),
            (std::vector<std::string>{
                "  Ozone: 2 of 5 cells are not numbers (first: line 3, \"n.a.\")"}));
  // Where the texts are as many as the numbers, nothing is said.
  EXPECT_TRUE(Imported("x\n1\na\n2\nb\n").notNumbers.empty());
}

TEST(ImportCsv, ANumberIsRoundedInATextColumnTooNeverCut) {
  const CsvImport result = Imported("x\n2.56545851198376e-20\nword\n3.14159265358979\n");
  EXPECT_EQ(result.data.VarType[1], "String");
  EXPECT_EQ(Fields(result.data, 1), (std::vector<std::string>{"2.5655E-20", "word", "3.14159265"}));
  EXPECT_EQ(result.textNumbersRounded.count, 2);
  EXPECT_EQ(result.textNumbersRounded.firstLine, 2);
  EXPECT_EQ(SummaryTail(result)[0],
            "  2 numbers in Text cells rounded to fit 10 characters (first: line 2, x)");
}

TEST(ImportCsv, NumbersInQuotesTheyDoNotNeedAreText) {
  // As export writes codes of a Text variable, and R writes a character column.
  const CsvImport result = Imported("code,n\n\"007\",1\n\"1\",2\n\"-1.5\",3\n");
  EXPECT_EQ(result.data.VarType[1], "String");
  EXPECT_EQ(Fields(result.data, 1), (std::vector<std::string>{"007", "1", "-1.5"}));
  EXPECT_EQ(result.data.VarType[2], "Numeric");
  EXPECT_EQ(
      SummaryTail(result),
      (std::vector<std::string>{"  code: 3 numbers in quotes, kept as text (first: line 2)"}));
  // Quotes that a blank or the delimiter needs say nothing of the type.
  EXPECT_EQ(Imported("n\n\" 12\"\n\"1,234\"\n").data.VarType[1], "Numeric");
  // Nor does an apostrophe that guards a number.
  EXPECT_EQ(Imported("code\n\"'1,5\"\n'-2\n").data.VarType[1], "String");
}

}  // namespace
}  // namespace tabulor
