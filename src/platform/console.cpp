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
  // The part that fits, in one pass over the row; the cells are bytes, which could alias the
  // cursor and colours, so those are read once.
  const std::size_t room = static_cast<std::size_t>(kScreenColumns + 1 - col_);
  const std::size_t shown = std::min(text.size(), room);
  if (shown > 0) {
    const std::uint8_t fg = fg_;
    const std::uint8_t bg = bg_;
    Cell* cells = &screen_.At(row_, col_);
    for (std::size_t i = 0; i < shown; ++i)
      cells[i] = Cell{static_cast<std::uint8_t>(text[i]), fg, bg};
  }
  col_ += static_cast<int>(shown);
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
