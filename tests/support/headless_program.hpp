/*
 * Joins a program to its in-memory devices: keys go in through the terminal, and rows are read
 * back from the screen of the session's console.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/program.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/memory_file_store.hpp"
#include "platform/recording_printer.hpp"
#include "support/screen_text.hpp"

namespace tabulor::testing {

// A fresh run on the headless terminal, with printer and files in memory.
struct HeadlessProgram {
  HeadlessTerminal terminal;
  RecordingPrinter printer;
  MemoryFileStore files;
  // Must stay below the three devices: members are built in declaration order, and the program is
  // constructed from them.
  Program program{terminal, printer, files};

  Session& session() { return program.session; }
  DataSet& data() { return program.data; }
  const Screen& screen() const { return program.session.console.screen(); }
  void Type(std::string_view notation) { terminal.Type(notation); }
  std::string Row(int row) const { return RowUtf8(screen(), row); }
  std::string Rows(int first, int last) const { return RowsUtf8(screen(), first, last); }
  int Beeps() const { return terminal.Beeps(); }
};

}  // namespace tabulor::testing
