#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/program.hpp"
#include "app/rescue_unsaved_work.hpp"
#include "app/start_up.hpp"
#include "platform/cp437.hpp"
#include "platform/ncurses_terminal.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/system_printer_port.hpp"

namespace {

constexpr const char* kUsage =
    "usage: tabulor [--help | --version]\n"
    "An interactive statistical calculator for an 80x25 terminal; it takes no other arguments.\n"
    "Print jobs go to the file LPT1.PRN, or to the file, device or |command in TABULOR_PRINTER.\n";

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

int Run() {
  tabulor::NcursesTerminal terminal;
  tabulor::SystemPrinterPort printer;
  tabulor::PosixFileStore files;
  tabulor::Program program(terminal, printer, files, TableDirectories());
  try {
    tabulor::RunProgram(program);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::string_view argument = argv[1];
    if (argc == 2 && argument == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argc == 2 && argument == "--version") {
      std::printf("tabulor %s\n", TABULOR_VERSION);
      return 0;
    }
    std::fputs("usage: tabulor [--help | --version]\n", stderr);
    return 2;
  }
  if (!::isatty(STDIN_FILENO)) {
    std::fputs("tabulor: standard input is not a terminal\n", stderr);
    return 2;
  }
  if (!::isatty(STDOUT_FILENO)) {
    std::fputs("tabulor: standard output is not a terminal\n", stderr);
    return 2;
  }
  try {
    return Run();
  } catch (const tabulor::TerminalUnsuitable& unsuitable) {
    std::fprintf(stderr, "tabulor: %s\n", unsuitable.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tabulor: %s\n", error.what());
    return 1;
  }
}
