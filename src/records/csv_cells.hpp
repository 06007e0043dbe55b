#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabulor {

// The text without the blanks (spaces) around it; tabs and the rest stay.
std::string_view WithoutBlanksAround(std::string_view text);
std::string WithoutTrailingBlanks(std::string_view text);

// One CSV cell as a Numeric and as a Text field of the data set would keep it; which of the two
// counts is known only when every cell of its column has been seen.
struct CellForms {
  std::size_t column = 0;      // in the CSV header
  bool empty = true;           // nothing but blanks
  bool number = false;         // a Numeric field keeps it, as numeric
  bool rounded = false;        // numeric is the number rounded to fit
  bool cut = false;            // text is its first 10 characters
  bool numberFromCut = false;  // only what is left of a long text is a number
  bool unknown = false;
  bool lineBreak = false;
  std::string numeric;
  std::string text;
};

// The forms of a CSV cell's UTF-8 text, with its formula guard taken off (see GuardFormula),
// into cell, which may be reused from row to row.
void JudgeCell(std::string_view field, CellForms& cell);

}  // namespace tabulor
