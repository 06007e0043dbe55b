#pragma once

#include <string>

namespace tabulor {

// DOS keystroke texts: ordinary keys are one character, extended keys code 0 and a scan code.
namespace keys {
inline std::string Extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}
inline const std::string kReturn{"\r"};
inline const std::string kEscape{"\x1b"};
inline const std::string kBackspace{"\x08"};
inline const std::string kUp = Extended(72);
inline const std::string kDown = Extended(80);
inline const std::string kLeft = Extended(75);
inline const std::string kRight = Extended(77);
inline const std::string kPageUp = Extended(73);
inline const std::string kPageDown = Extended(81);
inline const std::string kHome = Extended(71);
inline const std::string kEnd = Extended(79);
inline const std::string kInsert = Extended(82);
inline const std::string kDelete = Extended(83);
// Alt with keypad 8, 6, 2 and 4 delivers these single characters.
inline const std::string kAltUp{"\x08"};
inline const std::string kAltRight{"\x06"};
inline const std::string kAltDown{"\x02"};
inline const std::string kAltLeft{"\x04"};
inline std::string Function(int n) {
  return Extended(58 + n);
}  // F1 is scan code 59
}  // namespace keys

}  // namespace tabulor
