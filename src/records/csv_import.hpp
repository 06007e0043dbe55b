#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

// No CSV file that could fit a data set, even through --columns, comes near this many bytes,
// rows (a spreadsheet's rows) or columns (a spreadsheet's columns), nor a cell near 1 MiB (a
// spreadsheet's cell holds 32767 characters).
inline constexpr std::size_t kLargestCsv = std::size_t{64} << 20;
inline constexpr std::size_t kMostCsvRows = 1048576;
inline constexpr std::size_t kMostCsvColumns = 16384;
inline constexpr std::size_t kLongestCsvCell = std::size_t{1} << 20;

struct CsvImportOptions {
  // Nothing: a comma, or a tab for UTF-16, which spreadsheets write as tab-delimited "Unicode
  // text".
  std::optional<char> delimiter = std::nullopt;
  // The CSV columns to take, by their header text (case ignored), in the order wanted; empty
  // takes every column.
  std::vector<std::string> columns;
  // The records to take, first and last, counted from 1 over the rows with text after the
  // header; nothing takes them all.
  std::optional<std::pair<int, int>> rows = std::nullopt;
  // A comma in a number is its decimal point ("5,1"), as a spreadsheet in such a locale and R's
  // write.csv2 write it; a semicolon as delimiter asks for it too.
  bool decimalComma = false;
};

// One kind of change the import made to fit the data into the data set, with the first place
// it happened (a line of the CSV file and the variable).
struct ImportAdjustment {
  int count = 0;
  int firstLine = 0;
  std::string firstVariable;
};

// Something the import found in one column: how many cells, the line of the first, and for
// cells that are not numbers the first one's text (UTF-8, control codes escaped).
struct ColumnFinding {
  std::string variable;  // the name, in the character set
  int count = 0;
  int firstLine = 0;
  std::string firstText;
};

// What an import built, or why it built nothing.
struct CsvImport {
  enum class Outcome {
    kImported,
    kRefused,        // malformed, or over one of the data set's limits
    kNotUtf8,        // neither UTF-8 nor UTF-16 with its byte order mark: Windows-1252, say
    kUnknownColumn,  // --columns names a column the header lacks
  };
  Outcome outcome = Outcome::kRefused;
  // For a refusal: why, and the line of the CSV file where (0 when the file as a whole). Text
  // from the file in it has its control codes escaped.
  std::string refusal;
  int line = 0;
  // A header of one column that holds a semicolon or a tab, read without --delimiter: most
  // likely the file's cells are divided by that. What to try, whatever the outcome; or "".
  std::string delimiterHint;

  DataSet data;  // the variables and records, as Load would leave them
  // Names that differ from their header text: "header text -> name (why)".
  std::vector<std::string> renamed;
  ImportAdjustment numbersRounded;      // Numeric cells over 10 characters
  ImportAdjustment textNumbersRounded;  // numbers over 10 characters in Text cells: never cut
  ImportAdjustment textsCut;            // Text cells over 10 characters
  ImportAdjustment unknownCharacters;
  ImportAdjustment lineBreaks;  // cells whose line breaks became blanks
  ImportAdjustment emptyRows;   // rows without any text, left out
  ImportAdjustment shortRows;   // rows with fewer cells than the header
  int emptyColumnsLeftOut = 0;
  std::optional<std::pair<int, int>> rowsTaken;  // --rows, as given
  // By column, in the order of the variables: cells that are empty or hold a missing marker
  // (NA, NaN, NULL...), stored empty; in a Text column whose cells are mostly numbers, those
  // that are not; in a Text column of numbers, the numbers its quotes or apostrophes keep as
  // text.
  std::vector<ColumnFinding> missing;
  std::vector<ColumnFinding> notNumbers;
  std::vector<ColumnFinding> quotedNumbers;
  // The Numeric variables whose numbers had a decimal comma, read as the point, and those whose
  // thousands separators were taken out.
  std::vector<std::string> decimalComma;
  std::vector<std::string> thousands;
};

// Builds a data set from CSV bytes as they are read (RFC 4180; CR LF or LF; UTF-8 with or
// without a byte order mark, or UTF-16 with one). It keeps no more of the file than the data
// set can hold, and stops wanting more as soon as the outcome is certain: at a fault, at record
// 201, beyond the limits above. Nothing is written anywhere: the caller saves the data when
// the outcome is kImported.
class CsvImporter {
 public:
  explicit CsvImporter(CsvImportOptions options);
  ~CsvImporter();
  CsvImporter(const CsvImporter&) = delete;
  CsvImporter& operator=(const CsvImporter&) = delete;

  // The next bytes of the file, a part of any size; false when the rest need not be read.
  bool Add(std::string_view bytes);
  // After the last part (or after Add said no more).
  CsvImport Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole file at once.
CsvImport ImportCsv(std::string_view bytes, const CsvImportOptions& options);

// The summary of a successful import, one line each: the variables with type and width, the
// record count, then every adjustment.
std::vector<std::string> ImportSummary(const CsvImport& result);

}  // namespace tabulor
