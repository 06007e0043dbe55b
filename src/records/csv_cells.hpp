#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabulor {

// The text without the blanks (spaces) around it; tabs and the rest stay.
std::string_view WithoutBlanksAround(std::string_view text);
std::string WithoutTrailingBlanks(std::string_view text);

// A number as a Numeric field keeps it: its text, rounded to fit 10 characters where it is
// longer.
struct NumberForm {
  bool number = false;
  bool rounded = false;
  std::string text;
};

// One CSV cell as a Numeric and as a Text field of the data set would keep it; which of the two
// counts is known only when every cell of its column has been seen.
struct CellForms {
  std::size_t column = 0;      // in the CSV header
  bool empty = true;           // nothing but blanks, or a missing marker (stored empty)
  bool missing = false;        // empty as above: the cell holds no value
  bool textOnly = false;       // quotes it does not need, or an apostrophe, say it is text
  bool number = false;         // a Numeric field keeps it, as numeric
  bool rounded = false;        // numeric is the number rounded to fit
  bool cut = false;            // text is its first 10 characters
  bool numberFromCut = false;  // only what is left of a long text is a number
  bool textRounded = false;    // text is the number rounded to fit, as numeric: never cut
  bool unknown = false;
  bool lineBreak = false;
  std::string numeric;
  // The number with thousands separators taken out ("1,234"), and with a decimal comma read as
  // the point ("5,1"); commaGrouped when that had points between groups of thousands.
  NumberForm grouped;
  NumberForm comma;
  bool commaGrouped = false;
  bool textNumber = false;  // textOnly, and a number all the same
  std::string text;
};

// The forms of a CSV cell's UTF-8 text, with its formula guard taken off (see GuardFormula),
// into cell, which may be reused from row to row. quoted tells whether the field was quoted in
// the file, where delimiter parts the fields: quotes it does not need (it holds no delimiter,
// quote or line break and no blank at either end), like a guard, make it text. decimalComma
// tells which reading of a comma the import takes: the other's form (grouped or comma) is made
// only for a cell kept as text, where it still tells that the text is a number (textNumber).
void JudgeCell(std::string_view field, bool quoted, char delimiter, bool decimalComma,
               CellForms& cell);

}  // namespace tabulor
