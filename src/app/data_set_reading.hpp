#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/file_store.hpp"
#include "records/data_set.hpp"

namespace tabulor {

// The whole of a file named on the command line, or of standard input for "-".
FileContent ReadCommandInput(FileStore& files, const std::string& name);

// The data set file named on the command line (standard input for "-"), checked as Load checks
// it. Nothing when it cannot be read or Load would refuse it; err then says why.
std::optional<DataSet> ReadDataSetForCommand(FileStore& files, const std::string& name,
                                             std::ostream& err);

// Why the file store could not read or write a file, in a few words ("is a directory").
std::string FileProblemText(const FileStatus& status);

}  // namespace tabulor
