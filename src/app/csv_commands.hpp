#pragma once

#include <iosfwd>

#include "app/command_line.hpp"
#include "platform/file_store.hpp"

namespace tabulor {

// tabulor import: the data set file from a CSV file (standard input for "-"), written to the
// file NAME (out for "-"), with the summary on err. Exit code 0 when written, 1 when refused
// (nothing is written then) or a file cannot be read or written, kUsageExit for a column
// --columns lacks.
int RunImport(const ImportCommand& command, FileStore& files, std::ostream& out, std::ostream& err);

// tabulor export: the data set (from standard input for "-") as CSV, to out (without a file
// name, or for "-") or to the file. Exit code 0, or 1 when the data set cannot be read or the
// CSV cannot be written.
int RunExport(const ExportCommand& command, FileStore& files, std::ostream& out, std::ostream& err);

}  // namespace tabulor
