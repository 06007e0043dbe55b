/*
 * Repeats the field until FindVariable gives a number other than 0, which means not found; Escape
 * leaves the caller's variable untouched.
 */
#include "analysis/analysis_menu.hpp"
#include "records/field_access.hpp"
#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

Key PromptForVariable(Session& session, const DataSet& data, int row, int col,
                      std::string_view prompt, std::int16_t& variable) {
  for (;;) {
    FieldAnswer answer = InputField(session, row, col, prompt, 10, "", FieldType::String);
    // Removes the notice of a previous wrong name before this answer is judged, so it can't
    // outlast a correct one.
    ClearLine(session, 3);
    if (answer.keyName == Key::Escape) return answer.keyName;
    std::int16_t found = FindVariable(data, answer.result);
    if (found != 0) {
      variable = found;
      return answer.keyName;
    }
    session.Beep();
    ShowTextLine(session, 3, 1, FirstWord(answer.result) + " not defined.  Reenter variable:");
  }
}

}  // namespace tabulor
