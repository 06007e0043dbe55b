#pragma once

#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace tabulor::testing {

// A screen row as UTF-8, box drawing and arrows as the terminal shows them, so expected rows
// can be written as readable literals.
std::string RowUtf8(const Screen& screen, int row);
// The CP437 text of a row with trailing blanks removed.
std::string RowTrimmed(const Screen& screen, int row);
// Rows first..last as UTF-8 with trailing blanks removed, one line each.
std::string RowsUtf8(const Screen& screen, int first, int last);
// A CP437 text as UTF-8.
std::string Utf8(const std::string& cp437);
// Whether every cell of the run has the given colours.
bool HasColours(const Screen& screen, int row, int firstCol, int lastCol, int fg, int bg);
// A readable difference of two multi-line texts, for failure messages.
std::string LineDiff(const std::string& expected, const std::string& actual);

}  // namespace tabulor::testing
