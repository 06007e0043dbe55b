#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.hpp"

namespace tabulor {

// The text console: a screen model with a cursor and the colours of the next write.
// Backends only show it; everything the program draws goes through here.
class Console {
 public:
  void Locate(int row, int col);
  void SetColour(std::uint8_t fg, std::uint8_t bg);

  // Writes at the cursor and moves it along the row. Text that would pass column 80 is cut off:
  // the screen never wraps or scrolls.
  void Print(std::string_view text);

  std::uint8_t CharAt(int row, int col) const { return screen_.At(row, col).ch; }
  void Clear();

  std::uint8_t Foreground() const { return fg_; }
  std::uint8_t Background() const { return bg_; }
  // Where the next write goes.
  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }

  const Screen& screen() const { return screen_; }

  bool operator==(const Console&) const = default;

 private:
  Screen screen_;
  int row_ = 1;
  int col_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 8;
};

}  // namespace tabulor
