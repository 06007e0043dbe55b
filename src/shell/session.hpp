#pragma once

#include <string>

#include "platform/console.hpp"
#include "platform/file_store.hpp"
#include "platform/printer_port.hpp"
#include "platform/terminal.hpp"
#include "shell/constants.hpp"

namespace tabulor {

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

  std::string ErrorFlag;      // "Yes" after a failed step; empty counts as "No"
  std::string CurrentReport;  // names the report screen shown, for the help line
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
