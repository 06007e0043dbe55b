#pragma once

#include <string>

#include "records/data_set.hpp"

namespace tabulor {

struct CsvExportOptions {
  char delimiter = ',';
  // Numbers with a comma for the point, as a spreadsheet set to such a locale reads them; a
  // semicolon as delimiter asks for it too.
  bool decimalComma = false;
};

// The data set as CSV (RFC 4180, lines ended by CR LF, UTF-8): a header of the variable names,
// then one row per record. Every field is its text without the blanks that pad them. A text
// that a spreadsheet would run as a formula gets an apostrophe in front, which import takes off
// again. A Text field that import would read as a number or a missing value (007, NA) is put in
// quotes, which import takes for text; where it needs quotes anyway (1,5 beside a comma), it
// gets the apostrophe instead.
std::string ExportCsv(const DataSet& data, const CsvExportOptions& options = {});

}  // namespace tabulor
