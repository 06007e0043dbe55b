#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/menu_bar.hpp"
#include "shell/session.hpp"

namespace tabulor {

// How a field ended: the content (width characters) and the name of the key that ended it,
// never "None".
struct FieldAnswer {
  std::string result;
  Key keyName = Key::None;
};

// Numeric fields edit right-aligned like a calculator, String fields left-aligned with a
// blinking cursor.
enum class FieldType { Numeric, String };

// Writes the prompt at (row, col) and edits a field one column after it.
FieldAnswer InputField(Session& session, int row, int col, std::string_view prompt, int width,
                       std::string_view value, FieldType type);
FieldAnswer EditField(Session& session, int row, int col, int width, std::string_view value,
                      FieldType type);
FieldAnswer EditNumberField(Session& session, int row, int col, int width, std::string_view value);
FieldAnswer EditTextField(Session& session, int row, int col, int width, std::string_view value);

// A prompt followed by a menu bar on the same row.
MenuAnswer PromptMenu(Session& session, int row, int col, std::string_view prompt,
                      std::string_view items, std::int16_t& index);

}  // namespace tabulor
