#include "shell/printing.hpp"

#include <cstdint>

#include "shell/input_field.hpp"
#include "shell/printer_channel.hpp"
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

std::string PrinterError(Session& session) {
  // Keys typed while the job kept the program busy were meant for what was shown before it,
  // never as the answer to this question.
  session.DiscardTypeahead();
  session.Beep();
  std::int16_t index = 1;
  MenuAnswer answer;
  do {
    answer = PromptMenu(session, 3, 1, "Error -- Print device not ready.", "Retry Abort", index);
  } while (answer.keyName != "Return");
  ClearLine(session, 3);
  session.ErrorFlag = "No";
  return answer.choice;
}

void PrintScreen(Session& session, int firstRow, int lastRow) {
  for (;;) {
    ClearLine(session, 3);
    ShowTextLine(session, 3, 1, "Printing...");
    PrinterChannel channel(session, "LPT1:");
    session.ErrorFlag = "No";
    for (int i = 1; i <= 3; ++i) {
      channel.WriteLine(" ");
    }

    bool retry = false;
    for (int row = firstRow; row <= lastRow; ++row) {
      std::string line = "   ";
      for (int col = 1; col <= 77; ++col) {
        line += PrintableCharacter(session.console.CharAt(row, col));
      }
      channel.WriteLine(line);
      if (session.ErrorFlag == "Yes") {
        if (PrinterError(session) == "Abort") {
          channel.Close();
          session.ErrorFlag = "No";  // the failure has been answered
          ClearLine(session, 3);
          return;
        }
        retry = true;
        break;
      }
    }
    if (retry) continue;

    channel.Write("\f");
    channel.WriteLine();
    // A destination that fails only when the job ends is not ready all the same.
    session.ErrorFlag = "No";
    channel.Close();
    if (session.ErrorFlag == "Yes") {
      if (PrinterError(session) == "Abort") {
        ClearLine(session, 3);
        return;
      }
      continue;
    }
    ClearLine(session, 3);
    return;
  }
}

}  // namespace tabulor
