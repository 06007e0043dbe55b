/*
 * Keeps the work area as rows of fixed length, blank until Put overwrites part of one.
 */
#include "text/page.hpp"

#include <cassert>

namespace tabulor {

Page::Page() {
  rows_.fill(std::string(kColumns, ' '));
}

void Page::Put(int row, int col, std::string_view text) {
  assert(row >= kFirstRow && row <= kLastRow && col >= 1 && col <= kColumns);
  std::string& line = rows_[static_cast<std::size_t>(row - kFirstRow)];
  const auto start = static_cast<std::size_t>(col - 1);
  // Both lengths stop at the row's end: at col 79 a five-character text replaces two characters.
  line.replace(start, std::min(text.size(), line.size() - start),
               text.substr(0, line.size() - start));
}

const std::string& Page::Row(int row) const {
  assert(row >= kFirstRow && row <= kLastRow);
  return rows_[static_cast<std::size_t>(row - kFirstRow)];
}

}  // namespace tabulor
