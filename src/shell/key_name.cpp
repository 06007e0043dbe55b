#include "shell/key_name.hpp"

#include <cassert>

namespace tabulor {

std::string KeyName(const std::string& key) {
  assert(!key.empty());
  if (key.empty()) return "None";
  if (key == "\r") return "Return";
  if (key == "\x1b") return "Escape";
  // Alt with keypad 8, 6, 2, 4; Backspace delivers code 8 too.
  switch (key.front()) {
    case 8:
      return "AltUpArrow";
    case 6:
      return "AltRightArrow";
    case 2:
      return "AltDownArrow";
    case 4:
      return "AltLeftArrow";
    default:
      break;
  }
  if (key.front() == 0) {
    switch (static_cast<unsigned char>(key.back())) {
      case 72:
        return "UpArrow";
      case 75:
        return "LeftArrow";
      case 80:
        return "DownArrow";
      case 77:
        return "RightArrow";
      case 73:
        return "PageUp";
      case 81:
        return "PageDown";
      case 71:
        return "Home";
      case 79:
        return "End";
      case 83:
        return "Delete";
      case 82:
        return "Insert";
      default:
        break;
    }
  }
  return "None";
}

}  // namespace tabulor
