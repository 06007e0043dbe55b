#include "shell/print_screen.hpp"

#include <cstdint>

#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {
namespace {

// Paper has no box-drawing characters: lines and the corner the reports' frames use most become
// plain characters, every other character goes as it is.
char PrintableCharacter(std::uint8_t ch) {
  switch (static_cast<char>(ch)) {
    case cp437::kVertical:
      return '|';
    case cp437::kHorizontal:
      return '-';
    case cp437::kTopRight:
    case cp437::kCross:
      return '+';
    default:
      return static_cast<char>(ch);
  }
}

}  // namespace

void PrintScreen(Session& session, int firstRow, int lastRow) {
  // Every row is a test of the printer, and so is the end of the job.
  auto showPrinting = [&session] {
    ClearLine(session, 3);
    ShowTextLine(session, 3, 1, "Printing...");
  };
  PrintWithRetry(
      session, "LPT1:",
      [&](PrinterChannel& channel) {
        for (int i = 1; i <= 3; ++i) {
          channel.WriteLine(" ");
        }
        for (int row = firstRow; row <= lastRow; ++row) {
          std::string line = "   ";
          for (int col = 1; col <= 77; ++col) {
            line += PrintableCharacter(session.console.CharAt(row, col));
          }
          channel.WriteLine(line);
          if (session.ErrorFlag) return false;
        }
        channel.Write("\f");
        channel.WriteLine();
        return channel.CloseReady();
      },
      showPrinting);
  ClearLine(session, 3);
}

}  // namespace tabulor
