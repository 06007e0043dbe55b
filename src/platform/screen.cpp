/*
 * Copies one screen row's characters into a string, leaving out colours.
 */
#include "platform/screen.hpp"

namespace tabulor {

std::string Screen::RowText(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int col = 1; col <= kScreenColumns; ++col) {
    // Column 80 goes to index 79.
    text[static_cast<std::size_t>(col - 1)] = static_cast<char>(At(row, col).ch);
  }
  return text;
}

}  // namespace tabulor
