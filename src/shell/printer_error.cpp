#include "shell/printer_error.hpp"

#include <cstdint>

#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

std::string PrinterError(Session& session) {
  session.Beep();
  std::int16_t index = 1;
  MenuAnswer answer;
  do {
    answer = PromptMenu(session, 3, 1, "Error -- Print device not ready.", "Retry Abort", index);
  } while (answer.keyName != Key::Return);
  ClearLine(session, 3);
  session.ErrorFlag = false;
  return answer.choice;
}

}  // namespace tabulor
