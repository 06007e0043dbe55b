#include "platform/console.hpp"

#include <algorithm>

namespace tabulor {

void Console::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenColumns + 1);
}

void Console::SetColour(std::uint8_t fg, std::uint8_t bg) {
  fg_ = fg;
  bg_ = bg;
}

void Console::Print(std::string_view text) {
  for (char c : text) {
    if (col_ <= kScreenColumns) {
      screen_.At(row_, col_) = Cell{static_cast<std::uint8_t>(c), fg_, bg_};
    }
    ++col_;
  }
  col_ = std::min(col_, kScreenColumns + 1);
}

void Console::Clear() {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      screen_.At(row, col) = Cell{' ', fg_, bg_};
    }
  }
  row_ = 1;
  col_ = 1;
}

}  // namespace tabulor
