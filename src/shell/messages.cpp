#include "shell/messages.hpp"

#include <string>

#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

void ShowMessage(Session& session, int row, int col, std::string_view text) {
  session.Normal();
  ClearLine(session, row);
  session.Beep();
  session.PrintAt(row, col, text);
}

void ShowErrorNotice(Session& session, std::string_view reason) {
  session.Beep();
  ClearLine(session, 3);
  // A field of width 0 takes no characters: only a named key such as Return ends it.
  InputField(session, 3, 1, "Error -- " + std::string(reason) + "  Press Return.", 0, "",
             FieldType::String);
  ClearLine(session, 3);
}

}  // namespace tabulor
