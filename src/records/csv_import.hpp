#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

struct CsvImportOptions {
  char delimiter = ',';
  // The CSV columns to take, by their header text (case ignored), in the order wanted; empty
  // takes every column.
  std::vector<std::string> columns;
};

// One kind of change the import made to fit the data into the data set, with the first place
// it happened (a line of the CSV file and the variable).
struct ImportAdjustment {
  int count = 0;
  int firstLine = 0;
  std::string firstVariable;
};

// What an import built, or why it built nothing.
struct CsvImport {
  enum class Outcome {
    kImported,
    kRefused,        // malformed, or over one of the data set's limits
    kUnknownColumn,  // --columns names a column the header lacks
  };
  Outcome outcome = Outcome::kRefused;
  // For a refusal: why, and the line of the CSV file where (0 when the file as a whole).
  std::string refusal;
  int line = 0;

  DataSet data;  // the variables and records, as Load would leave them
  // Names that differ from their header text: "header text -> name (why)".
  std::vector<std::string> renamed;
  ImportAdjustment numbersRounded;  // Numeric cells over 10 characters
  ImportAdjustment textsCut;        // Text cells over 10 characters
  ImportAdjustment unknownCharacters;
  ImportAdjustment lineBreaks;  // cells whose line breaks became blanks
  ImportAdjustment emptyNumbers;
  ImportAdjustment emptyRows;  // rows without any text, left out
  ImportAdjustment shortRows;  // rows with fewer cells than the header
  int emptyColumnsLeftOut = 0;
};

// Builds a data set from CSV bytes (RFC 4180; CR LF or LF; UTF-8 with or without a byte order
// mark). Nothing is written anywhere: the caller saves data when the outcome is kImported.
CsvImport ImportCsv(std::string_view bytes, const CsvImportOptions& options);

// The summary of a successful import, one line each: the variables with type and width, the
// record count, then every adjustment.
std::vector<std::string> ImportSummary(const CsvImport& result);

}  // namespace tabulor
