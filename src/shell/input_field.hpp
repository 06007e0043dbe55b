#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/help_topic.hpp"
#include "shell/menu_bar.hpp"
#include "shell/session.hpp"

namespace tabulor {

// How a field ended: the content (width characters) and the name of the key that ended it,
// never "None".
struct FieldAnswer {
  std::string result;
  Key keyName = Key::None;
  // A text field refused a character because it was full, and nothing was erased since: what
  // was meant is longer than the result.
  bool overflowed = false;
};

// What a field does besides taking its value. F1 shows the help page of help, or of the prompt
// when help is not given; Ctrl-Z and Ctrl-Y end only a field that takes undo (the grid), and are
// refused with a beep elsewhere.
struct FieldOptions {
  std::optional<HelpTopic> help;
  bool takesUndo = false;
};

// Numeric fields edit right-aligned like a calculator, String fields left-aligned with a
// blinking cursor.
enum class FieldType { Numeric, String };

// Writes the prompt at (row, col) and edits a field one column after it.
FieldAnswer InputField(Session& session, int row, int col, std::string_view prompt, int width,
                       std::string_view value, FieldType type, FieldOptions options = {});
FieldAnswer EditField(Session& session, int row, int col, int width, std::string_view value,
                      FieldType type, const FieldOptions& options = {});
FieldAnswer EditNumberField(Session& session, int row, int col, int width, std::string_view value,
                            const FieldOptions& options = {});
FieldAnswer EditTextField(Session& session, int row, int col, int width, std::string_view value,
                          const FieldOptions& options = {});

// A prompt followed by a menu bar on the same row.
MenuAnswer PromptMenu(Session& session, int row, int col, std::string_view prompt,
                      std::string_view items, std::int16_t& index);

}  // namespace tabulor
