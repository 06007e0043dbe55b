#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/command_line.hpp"
#include "app/csv_commands.hpp"
#include "app/program.hpp"
#include "app/report_command.hpp"
#include "app/rescue_unsaved_work.hpp"
#include "app/standard_streams.hpp"
#include "app/start_up.hpp"
#include "platform/cp437.hpp"
#include "platform/ncurses_terminal.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/system_printer_port.hpp"

namespace {

// The current directory first, then the installed tables, then those beside the executable.
std::vector<std::string> TableDirectories() {
  std::vector<std::string> directories{"", tabulor::InstalledDataDirectory()};
  std::error_code failed;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    // An installation moved to another prefix keeps its tables in ../share/tabulor.
    directories.push_back((executable.parent_path().parent_path() / "share" / "tabulor").string());
    directories.push_back(executable.parent_path().string());
  }
  return directories;
}

// The last screen stays readable on the terminal after the program has left it.
void LeaveLastScreen(const tabulor::Screen& screen) {
  for (int row = 1; row <= tabulor::kScreenRows; ++row) {
    std::string text = screen.RowText(row);
    std::size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    std::string line;
    for (std::size_t i = 0; i <= end; ++i) {
      line += tabulor::Cp437ToUtf8(static_cast<unsigned char>(text[i]));
    }
    std::printf("%s\n", line.c_str());
  }
}

int Run(const std::string& startingDataSet) {
  tabulor::NcursesTerminal terminal;
  tabulor::SystemPrinterPort printer;
  tabulor::PosixFileStore files;
  tabulor::Program program(terminal, printer, files, TableDirectories());
  try {
    tabulor::RunProgram(program, startingDataSet);
  } catch (const tabulor::RunStopped& stopped) {
    tabulor::RescueOutcome rescue = tabulor::RescueUnsavedWork(program);
    terminal.Stop();
    std::fputs(tabulor::EndOfRunReport(stopped.what(), rescue).c_str(), stderr);
    return 128 + stopped.Signal();
  } catch (const std::exception& error) {
    tabulor::RescueOutcome rescue = tabulor::RescueUnsavedWork(program);
    terminal.Stop();
    std::fputs(tabulor::EndOfRunReport(error.what(), rescue).c_str(), stderr);
    return 1;
  }
  terminal.Show(program.session.console.screen());
  terminal.Stop();
  // Where the terminal has no alternate screen the farewell is still there.
  if (!terminal.KeepsLastFrame()) LeaveLastScreen(program.session.console.screen());
  return 0;
}

// The commands that need no terminal run without one; the program itself needs a terminal.
int Main(int argc, char** argv) {
  tabulor::Command command = tabulor::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (const auto* finished = std::get_if<tabulor::FinishedCommand>(&command)) {
    return finished->exitCode;
  }
  // The commands leave their input in place, so their files need not wait for the disk.
  tabulor::PosixFileStore files(/*syncWrites=*/false);
  // Beyond the file-size limit a write fails with EFBIG, which the commands report, instead of
  // ending the process with SIGXFSZ and a file cut short without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Written with write(2), so that a failed write keeps its reason.
  tabulor::DescriptorOutput standardOutput(STDOUT_FILENO);
  if (const auto* import = std::get_if<tabulor::ImportCommand>(&command)) {
    return tabulor::RunImport(*import, files, standardOutput, std::cerr);
  }
  if (const auto* exportCommand = std::get_if<tabulor::ExportCommand>(&command)) {
    return tabulor::RunExport(*exportCommand, files, standardOutput, std::cerr);
  }
  if (const auto* report = std::get_if<tabulor::ReportCommand>(&command)) {
    return tabulor::RunReport(*report, files, TableDirectories(), standardOutput, std::cerr);
  }
  const std::string& startingDataSet = std::get<tabulor::StartCommand>(command).dataSetName;
  if (!::isatty(STDIN_FILENO)) {
    std::fputs("tabulor: standard input is not a terminal\n", stderr);
    return 2;
  }
  if (!::isatty(STDOUT_FILENO)) {
    std::fputs("tabulor: standard output is not a terminal\n", stderr);
    return 2;
  }
  return Run(startingDataSet);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const tabulor::TerminalUnsuitable& unsuitable) {
    std::fprintf(stderr, "tabulor: %s\n", unsuitable.what());
    if (!unsuitable.hint.empty()) std::fprintf(stderr, "tabulor: %s\n", unsuitable.hint.c_str());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tabulor: %s\n", error.what());
  } catch (...) {
    std::fputs("tabulor: unexpected failure\n", stderr);
  }
  return 1;
}
