#pragma once

#include <string>
#include <string_view>

namespace tabulor {

// A spreadsheet runs a cell that begins with =, +, - or @ as a formula. Such a text gets an
// apostrophe in front in a CSV file, and so does one that begins with an apostrophe, so that
// UnguardFormula gives every text back exactly.
std::string GuardFormula(std::string_view text);
std::string_view UnguardFormula(std::string_view text);

// One CSV field: quoted, with its quotes doubled, when it holds the delimiter, a quote or a line
// break (RFC 4180), or begins or ends with a blank, which readers may trim.
std::string CsvField(std::string_view text, char delimiter = ',');

// UTF-8 text in the program's character set, code page 437.
struct Cp437Conversion {
  std::string text;
  bool unknown = false;    // a character the code page lacks, a control code or a byte that is
                           // no UTF-8 became ?
  bool lineBreak = false;  // a line break (CR, LF or both) became one blank
};
Cp437Conversion Utf8ToCp437(std::string_view utf8);

// Code page 437 text as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

}  // namespace tabulor
