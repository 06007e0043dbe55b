#include "shell/printer_error.hpp"

#include <cstdint>

#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

std::string PrinterError(Session& session) {
  // Keys typed while the job kept the program busy were meant for what was shown before it,
  // never as the answer to this question.
  session.DiscardTypeahead();
  session.Beep();
  std::int16_t index = 1;
  MenuAnswer answer;
  do {
    answer = PromptMenu(session, 3, 1, "Error -- Print device not ready.", "Retry Abort", index);
  } while (answer.keyName != Key::Return);
  ClearLine(session, 3);
  return answer.choice;
}

bool PrintWithRetry(Session& session, std::string_view device,
                    const std::function<bool(PrinterChannel&)>& job,
                    const std::function<void()>& beforeOpen) {
  for (;;) {
    if (beforeOpen) beforeOpen();
    PrinterChannel channel(session, device);
    session.ErrorFlag = false;
    if (job(channel)) return true;
    const bool retry = PrinterError(session) == "Retry";
    channel.Close();
    session.ErrorFlag = false;  // the failure has been answered
    if (!retry) return false;
  }
}

}  // namespace tabulor
