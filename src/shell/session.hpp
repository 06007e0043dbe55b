#pragma once

#include <string>

#include "platform/console.hpp"
#include "platform/file_store.hpp"
#include "platform/printer_port.hpp"
#include "platform/terminal.hpp"
#include "shell/screen_layout.hpp"

namespace tabulor {

// The report screens whose menus show a help line of their own.
enum class ReportShown { None, Crosstab, CorrelationOneToAll, CorrelationAllToAll };

// What the text field editor keeps for the whole run (its blinking cursor).
struct TextFieldMemory {
  std::string cursorCharacter;
};

// The machine of one run as the commands see it: the console, the keyboard, the printer and the
// files, and the program-wide flags that every subsystem shares.
struct Session {
  Session(Terminal& terminal_, PrinterPort& printer_, FileStore& files_)
      : terminal(terminal_), printer(printer_), files(files_) {}

  Console console;
  Terminal& terminal;
  PrinterPort& printer;
  FileStore& files;

  bool ErrorFlag = false;  // set by a failed step; each command clears it before its own
  ReportShown CurrentReport = ReportShown::None;
  TextFieldMemory textField;

  // Waiting for a key is when the screen is shown; "" when timeoutMs passed without one.
  std::string WaitKeyWithin(int timeoutMs) {
    return terminal.WaitKeyWithin(console.screen(), timeoutMs);
  }
  std::string WaitKey() { return terminal.WaitKey(console.screen()); }
  // Before a step that may take a while: what it was announced with is seen meanwhile.
  void Show() { terminal.Show(console.screen()); }
  void DiscardTypeahead() { terminal.DiscardTypeahead(); }
  void Beep() { terminal.Beep(); }
  void Normal() { console.SetColour(ForeColour, BackColour); }
  void Highlight() { console.SetColour(BackColour, ForeColour); }
  void Locate(int row, int col) { console.Locate(row, col); }
  void Print(std::string_view text) { console.Print(text); }
  void PrintAt(int row, int col, std::string_view text) {
    console.Locate(row, col);
    console.Print(text);
  }
};

}  // namespace tabulor
