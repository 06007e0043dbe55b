#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "platform/file_store.hpp"

namespace tabulor {

// tabulor report: computes the analysis's figures and page as the interactive report does, with
// no terminal, and writes to out what its Print would send to the printer; a note the report
// shows on row 3 (why a figure is blank) goes to err. Exit code 0; 1 when the data set cannot be
// read or the program refuses the analysis (its error text goes to err); kUsageExit for a variable
// or group value the data set lacks.
int RunReport(const ReportCommand& command, FileStore& files,
              const std::vector<std::string>& tableDirectories, std::ostream& out,
              std::ostream& err);

// tabulor report NAME --script FILE: one analysis per line of the script, with the arguments
// `report NAME` takes, the data set read once. What each line prints, one after the other (with
// --json, one JSON array of their objects). Every line is checked before any runs: a usage error
// or a name the data set lacks in any line gives kUsageExit and runs none. A refused line says so
// on err with its line number and the rest run; the exit code is then 1.
int RunReportScript(const ReportCommand& command, FileStore& files,
                    const std::vector<std::string>& tableDirectories, std::ostream& out,
                    std::ostream& err);

// The words of a script line, split at blanks and tabs; a word may be quoted with ' or " to hold
// blanks. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> ScriptWords(std::string_view line);

// The bytes a print job sent, as UTF-8 text without printer control codes: carriage returns,
// form feeds and the condensed-type codes are left out, and so is a line that held only such
// codes.
std::string PrintoutAsUtf8(std::string_view printed);

}  // namespace tabulor
