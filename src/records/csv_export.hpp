#pragma once

#include <string>

#include "records/data_set.hpp"

namespace tabulor {

// The data set as CSV (RFC 4180, lines ended by CR LF, UTF-8): a header of the variable names,
// then one row per record. Every field is its text without the blanks that pad it; a text that a
// spreadsheet would run as a formula gets an apostrophe in front, which import takes off again.
std::string ExportCsv(const DataSet& data);

}  // namespace tabulor
