#include "platform/screen.hpp"

#include <cassert>

namespace tabulor {

std::size_t Screen::Index(int row, int col) {
  assert(row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenColumns);
  return static_cast<std::size_t>(row - 1) * kScreenColumns + static_cast<std::size_t>(col - 1);
}

std::string Screen::RowText(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int col = 1; col <= kScreenColumns; ++col) {
    text[static_cast<std::size_t>(col - 1)] = static_cast<char>(At(row, col).ch);
  }
  return text;
}

}  // namespace tabulor
