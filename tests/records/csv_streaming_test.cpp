// The import as it reads a file in parts: the same outcome however the parts fall, no more
// wanted once the outcome is certain, and the limits that keep any file's memory and time small.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/csv_import.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
namespace {

using Outcome = CsvImport::Outcome;

// Binary mode keeps CR LF and a byte order mark as they are in the file. A file that does not open
// fails the test but still gives an empty string.
std::string Fixture(const std::string& name) {
  std::ifstream in(TABULOR_SOURCE_DIR "/tests/fixtures/csv/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Flattens a result into one string, so that a single EXPECT_EQ compares two imports in full. The
// data set and the summary join in only after kImported.
std::string Described(const CsvImport& result) {
  std::string text = std::to_string(static_cast<int>(result.outcome)) + " line " +
                     std::to_string(result.line) + ": " + result.refusal + "\n";
  if (result.outcome != Outcome::kImported) return text;
  text += FormatDataSetFile(result.data);
  for (const std::string& line : ImportSummary(result))
    text += line + "\n";
  return text;
}

TEST(CsvImporter, GivesTheSameOutcomeHoweverThePartsFall) {
  struct Case {
    const char* what;
    // A std::string, since the UTF-16 case holds zero bytes that would end a C string early.
    std::string bytes;
    char delimiter;
  };
  const Case cases[] = {
      {"a spreadsheet's export: mark, CR LF", Fixture("spreadsheet_bom_crlf.csv"), ','},
      {"quotes and line breaks in cells", Fixture("quoted_fields.csv"), ','},
      {"names beyond ASCII", Fixture("non_ascii_names.csv"), ','},
      {"semicolons", Fixture("semicolons.csv"), ';'},
      {"empty cells and rows", Fixture("empty_cells.csv"), ','},
      {"a quote never closed", Fixture("unterminated_quote.csv"), ','},
      {"a row with more cells", Fixture("extra_cells.csv"), ','},
      {"201 records", Fixture("rows_201.csv"), ','},
      {"CR alone, blank lines, a decomposed u umlaut",
       "a,b\r\r  \r1,Mu\xcc\x88ller\r,\r2,\"x\r\ny\"\r", ','},
      {"Windows-1252 on line 4", "a\n1\n\n\x93quoted\x94\n", ','},
      {"UTF-16 little-endian",
       std::string("\xFF\xFE"
                   "a\0\t\0b\0\n\0\xfc\0\t\0\x3d\xd8\x00\xde\n\0",
                   18),
       '\t'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvImportOptions options{.delimiter = c.delimiter, .columns = {}};
    // The import of all bytes at once is the yardstick, so refusals too must agree in wording and
    // line.
    const std::string whole = Described(ImportCsv(c.bytes, options));
    // Parts this small end between CR and LF, inside UTF-8 sequences and inside UTF-16 units.
    for (std::size_t size : {1, 2, 3, 7}) {
      SCOPED_TRACE(size);
      CsvImporter importer(options);
      for (std::size_t at = 0; at < c.bytes.size(); at += size) {
        // Add says false once the outcome is certain, and Finish must still give the full result
        // then. substr shortens the last part: 18 bytes by 7 are 7, 7 and 4.
        if (!importer.Add(std::string_view(c.bytes).substr(at, size))) break;
      }
      EXPECT_EQ(Described(importer.Finish()), whole);
    }
  }
}

// Before, the whole file was split into rows first: 64 MiB of one-digit rows took 6 GB.
TEST(CsvImporter, WantsNothingMoreAfterRecord201) {
  CsvImporter importer(CsvImportOptions{});
  ASSERT_TRUE(importer.Add("x,y\n"));
  // Odd records bring a blank line and a row of empty cells along. Neither counts as a record, or
  // Add would say false before record 200. Two records take 4 lines, so 200 take 400 after the
  // header.
  for (int record = 1; record <= 200; ++record) {
    ASSERT_TRUE(importer.Add(record % 2 == 0 ? "1,\n" : "2,\n\n,\n")) << record;
  }
  EXPECT_FALSE(importer.Add("3,\n"));
  CsvImport result = importer.Finish();
  EXPECT_EQ(result.outcome, Outcome::kRefused);
  // Lines: the header, then 100 times a record, a blank line, an empty row and a record.
  EXPECT_NE(result.refusal.find("record 201 starts on line 402"), std::string::npos)
      << result.refusal;
}

TEST(CsvImporter, RefusesWhatNoDataSetNeedsWithoutReadingFurther) {
  // Ends in a comma: without it the row has exactly kMostCsvColumns names, and with one more c it
  // has one too many.
  std::string widestHeader;
  for (std::size_t c = 0; c < kMostCsvColumns; ++c)
    widestHeader += "c,";
  // Starts at 1 because the header counts as a row: with it, these rows make exactly kMostCsvRows.
  std::string emptyRows;
  for (std::size_t r = 1; r < kMostCsvRows; ++r)
    emptyRows += ",\n";
  struct Case {
    const char* what;
    std::string bytes;
    // 0 for an import that succeeds and for a refusal tied to no single line.
    int line;
    std::string refusal;  // a part of it
  };
  // The header of the 64 MiB cases takes 2 bytes, so kLargestCsv - 2 line ends reach the limit
  // exactly and one more passes it. Those blank lines do not count toward the row limit, while
  // rows of a lone comma do.
  const Case cases[] = {
      {"a cell over 1 MiB", "t\nx\n\"" + std::string(kLongestCsvCell + 1, 'a') + "\"\n", 3,
       "a cell of more than 1 MiB, more than a spreadsheet holds"},
      {"a cell of 1 MiB fits, cut", "t\n" + std::string(kLongestCsvCell, 'a') + "\n", 0, ""},
      {"16384 columns, the most", widestHeader.substr(0, widestHeader.size() - 1) + "\n", 0,
       "16384 variables, at most 37"},
      {"16385 columns", widestHeader + "c\n", 1,
       "more than 16384 columns, more than a spreadsheet has"},
      {"1048576 rows, the most", "a,b\n" + emptyRows, 0, ""},
      {"1048577 rows", "a,b\n" + emptyRows + ",\n", 1048577,
       "more than 1048576 rows, more than a spreadsheet holds"},
      {"64 MiB, the most", "a\n" + std::string(kLargestCsv - 2, '\n'), 0, ""},
      {"over 64 MiB", "a\n" + std::string(kLargestCsv - 1, '\n'), 0,
       "larger than 64 MiB, more than a data set needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.bytes, CsvImportOptions{});
    EXPECT_EQ(result.line, c.line);
    // An empty refusal marks a case that must import. 16384 columns pass the column limit but are
    // still refused, for too many variables.
    if (c.refusal.empty()) {
      EXPECT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    } else {
      EXPECT_EQ(result.outcome, Outcome::kRefused);
      EXPECT_NE(result.refusal.find(c.refusal), std::string::npos) << result.refusal;
    }
  }
}

}  // namespace
}  // namespace tabulor
