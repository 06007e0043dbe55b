#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/page.hpp"

namespace tabulor {

// One line of a print job: CP437 text, in which control codes such as the form feed take no
// column, and the width of the paper it goes to (a longer line goes on on the next line).
struct PrintedLine {
  std::string text;
  int width = 80;
};
// A print job as the lines it sends, before a printer channel sends them.
using Printout = std::vector<PrintedLine>;

// The text as the printer receives it, a line end inserted wherever the line has reached width;
// column carries on from the text before and is 0 after a line end.
std::string WrappedForPrinter(std::string_view text, int width, int& column);
// What a printer receives for the lines: each wrapped at its width and ended with CR LF.
std::string PrinterBytes(const Printout& printout);

// Paper has no box-drawing characters: the lines and the corners the reports' frames use most
// become plain characters, every other character goes as it is.
char PrintableCharacter(char ch);
// The last screen column Print copies: three blanks of margin and columns 1 to 77 fill the
// 80 columns of the paper.
inline constexpr int kLastPrintedColumn = 77;
// Print's copy of screen rows: three blank lines, each row's columns 1 to 77 indented by three
// blanks with box lines made printable, and a form feed.
Printout ScreenCopy(std::span<const std::string> rows);
// The copy of a page's rows 4 to 23, and after them its notes, which row 3 shows on the screen
// and Print does not copy: the paper says why figures are blank too. A note is indented like
// the rows where it fits.
Printout ScreenCopy(const Page& page);

}  // namespace tabulor
