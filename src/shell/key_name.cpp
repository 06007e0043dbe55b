/*
 * Turns the bytes of one keystroke into a Key, and a Key into its printable name. KeyName matches
 * two whole strings first, then the first byte, and reads the last byte as a key code only when
 * the first is zero. Whatever matches nothing becomes Key::None, so a caller that wants letters
 * must look at the string itself.
 */
#include "shell/key_name.hpp"

#include <cassert>

namespace tabulor {

Key KeyName(const std::string& key) {
  assert(!key.empty());
  // With NDEBUG the assert is gone; this return then keeps front() from being called on an empty
  // string.
  if (key.empty()) return Key::None;
  if (key == "\r") return Key::Return;
  if (key == "\x1b") return Key::Escape;
  // Alt with keypad 8, 6, 2, 4; Backspace delivers code 8 too.
  switch (key.front()) {
    case 8:
      return Key::AltUpArrow;
    case 6:
      return Key::AltRightArrow;
    case 2:
      return Key::AltDownArrow;
    case 4:
      return Key::AltLeftArrow;
    case 26:
      return Key::Undo;  // Ctrl-Z
    case 25:
      return Key::Redo;  // Ctrl-Y
    default:
      break;
  }
  // A zero first byte leaves the last byte to tell the key: 0 then 72 is UpArrow, while the letter
  // H, also 72, comes without the zero and stays None.
  if (key.front() == 0) {
    switch (static_cast<unsigned char>(key.back())) {
      case 72:
        return Key::UpArrow;
      case 75:
        return Key::LeftArrow;
      case 80:
        return Key::DownArrow;
      case 77:
        return Key::RightArrow;
      case 73:
        return Key::PageUp;
      case 81:
        return Key::PageDown;
      case 71:
        return Key::Home;
      case 79:
        return Key::End;
      case 83:
        return Key::Delete;
      case 82:
        return Key::Insert;
      case 59:
        return Key::Help;  // F1
      default:
        break;
    }
  }
  return Key::None;
}

std::string_view KeyNameText(Key key) {
  switch (key) {
    case Key::None:
      return "None";
    case Key::Return:
      return "Return";
    case Key::Escape:
      return "Escape";
    case Key::AltUpArrow:
      return "AltUpArrow";
    case Key::AltRightArrow:
      return "AltRightArrow";
    case Key::AltDownArrow:
      return "AltDownArrow";
    case Key::AltLeftArrow:
      return "AltLeftArrow";
    case Key::UpArrow:
      return "UpArrow";
    case Key::LeftArrow:
      return "LeftArrow";
    case Key::DownArrow:
      return "DownArrow";
    case Key::RightArrow:
      return "RightArrow";
    case Key::PageUp:
      return "PageUp";
    case Key::PageDown:
      return "PageDown";
    case Key::Home:
      return "Home";
    case Key::End:
      return "End";
    case Key::Delete:
      return "Delete";
    case Key::Insert:
      return "Insert";
    case Key::Help:
      return "Help";
    case Key::Undo:
      return "Undo";
    case Key::Redo:
      return "Redo";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "None";
}

}  // namespace tabulor
