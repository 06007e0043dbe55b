#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tabulor {

// The keys the menus, fields and reports act on; every other keystroke is None.
// Help (F1) opens the help page of the place where it is pressed, and Undo (Ctrl-Z) and Redo
// (Ctrl-Y) end only the fields that take them (the grid): elsewhere they are as unnamed keys.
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
  Help,
  Undo,
  Redo,
};

// The key of a non-empty keystroke.
Key KeyName(const std::string& key);
// Its name: "Return", "Escape", "AltUpArrow", ..., "None".
std::string_view KeyNameText(Key key);

inline std::ostream& operator<<(std::ostream& out, Key key) {
  return out << KeyNameText(key);
}

}  // namespace tabulor
