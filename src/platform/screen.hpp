#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace tabulor {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// One character cell: a code page 437 byte with its text-palette colours.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 8;
  bool operator==(const Cell&) const = default;
};

// The 25 x 80 text screen as a plain value. Rows and columns count from 1.
class Screen {
 public:
  Cell& At(int row, int col) { return cells_[Index(row, col)]; }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }

  // The 80 characters of one row, as CP437 bytes.
  std::string RowText(int row) const;

  bool operator==(const Screen&) const = default;

 private:
  // Inline: every cell the program writes and every frame compared passes through here.
  static std::size_t Index(int row, int col) {
    assert(row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenColumns);
    return static_cast<std::size_t>(row - 1) * kScreenColumns + static_cast<std::size_t>(col - 1);
  }
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
};

}  // namespace tabulor
