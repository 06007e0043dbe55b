#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/screen.hpp"

namespace tabulor::testing {

// The colours of ordinary text: light grey on dark grey.
inline constexpr int kNormalFg = 7, kNormalBg = 8;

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
// A run of n horizontal box lines as UTF-8.
std::string HorizontalRule(int n);
// Texts at their columns (from 1) on an otherwise blank row, trailing blanks trimmed.
std::string TextsAtColumns(const std::vector<std::pair<int, std::string>>& parts);
// A readable difference of two multi-line texts, for failure messages.
std::string LineDiff(const std::string& expected, const std::string& actual);

// The screen as a golden file holds it: rows 1 to 24 as RowsUtf8 gives them; a legend line; and
// rows 1 to 24 again as a colour map of 80 letters each, one per cell. '.' is normal (7 on 8),
// 'H' highlight (8 on 7); any other pair gets a letter from 'a' on in the order it first occurs,
// named in the legend, e.g. "a 7 on 0".
std::string GoldenScreenText(const Screen& screen);
// The rows of two golden screen texts that differ, each named by its screen row and part, with a
// caret under each column whose colours differ.
std::string GoldenDiff(const std::string& expected, const std::string& actual);

}  // namespace tabulor::testing
