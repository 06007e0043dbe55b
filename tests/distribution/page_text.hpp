#pragma once

#include <string>

#include "text/page.hpp"

namespace tabulor::testing {

// Rows first to last of the page, trailing blanks removed, one line each.
inline std::string PageRows(const Page& page, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) {
    std::string line = page.Row(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// The page's text from (row, col) on, width characters.
inline std::string PageText(const Page& page, int row, int col, std::size_t width) {
  return page.Row(row).substr(static_cast<std::size_t>(col - 1), width);
}

}  // namespace tabulor::testing
