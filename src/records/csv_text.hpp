#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.hpp"

namespace tabulor {

// A spreadsheet runs a cell that begins with =, +, - or @ as a formula. Such a text gets an
// apostrophe in front in a CSV file, unless it is a number ("-1.5" goes as it is), and so does
// one that begins with an apostrophe, so that UnguardFormula gives every text back exactly.
std::string GuardFormula(std::string_view text);
// The text without the apostrophe that GuardFormula put in front, or that an export put before
// a text that an import would otherwise read as a number (ReadsAsNumberOrMissing); an
// apostrophe before anything else stays.
std::string_view UnguardFormula(std::string_view text);

// Whether a CSV field needs quotes: it holds the delimiter, a quote or a line break (RFC 4180),
// or begins or ends with a blank, which readers may trim.
bool NeedsQuotes(std::string_view text, char delimiter);
// One CSV field: quoted, with its quotes doubled, where it needs quotes, or where always asks
// for them.
std::string CsvField(std::string_view text, char delimiter = ',', bool always = false);

// The length of the valid UTF-8 character (shortest form, no surrogate) at the start of text;
// 0 when there is none.
std::size_t Utf8CharacterLength(std::string_view text);

// Whether text is all printable ASCII (blank to tilde), which the code page has as it is.
bool IsPrintableAscii(std::string_view text);

// UTF-8 text in the program's character set, code page 437.
struct Cp437Conversion {
  std::string text;
  bool unknown = false;    // a character the code page lacks, a control code or a byte that is
                           // no UTF-8 became ?
  bool lineBreak = false;  // a line break (CR, LF or both) became one blank
};
// A letter written as a base letter and a combining accent (as some systems store names) is
// the one letter it stands for, so u and a combining diaeresis are the code page's u umlaut.
Cp437Conversion Utf8ToCp437(std::string_view utf8);

// Text from a file or the command line as it may be written to a terminal: each control code
// (below 32, 127, and U+0080 to U+009F) and each byte that is not part of UTF-8 becomes \xHH,
// one per byte, so that no escape sequence in a file moves the cursor, changes colours or
// retitles the window. Every message of the commands shows outside text through this.
std::string EscapeControlCodes(std::string_view text);

}  // namespace tabulor
