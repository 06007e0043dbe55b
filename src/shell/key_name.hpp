#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tabulor {

// The keys the menus, fields and reports act on; every other keystroke is None.
enum class Key {
  None,
  Return,
  Escape,
  AltUpArrow,
  AltRightArrow,
  AltDownArrow,
  AltLeftArrow,
  UpArrow,
  LeftArrow,
  DownArrow,
  RightArrow,
  PageUp,
  PageDown,
  Home,
  End,
  Delete,
  Insert,
};

// The key of a non-empty keystroke.
Key KeyName(const std::string& key);
// Its name: "Return", "Escape", "AltUpArrow", ..., "None".
std::string_view KeyNameText(Key key);

inline std::ostream& operator<<(std::ostream& out, Key key) {
  return out << KeyNameText(key);
}

}  // namespace tabulor
