/*
 * Turns screen rows into print lines, and print lines into the bytes a printer receives.
 * ScreenCopy builds the lines with margin, plain frame characters and a closing form feed;
 * PrinterBytes wraps each at its own width. WrappedForPrinter wraps the same way but leaves the
 * column with its caller, so a line may come in pieces.
 */
#include "text/printout.hpp"

#include <algorithm>
#include <utility>

#include "text/glyphs.hpp"

namespace tabulor {

namespace {

// WrappedForPrinter's text appended to bytes, so that a whole printout takes one string.
void AppendWrapped(std::string& bytes, std::string_view text, int width, int& column) {
  // The usual line: no control code, and room for all of it.
  const bool plain = std::none_of(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) < 32; });
  if (plain && static_cast<std::size_t>(column) + text.size() <= static_cast<std::size_t>(width)) {
    bytes += text;
    column += static_cast<int>(text.size());
    return;
  }
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      column = 0;
    } else if (static_cast<unsigned char>(c) >= 32) {
      // The break waits for the next printing character, so a line of exactly width characters
      // followed by CR LF leaves no empty line behind it.
      if (column == width) {
        bytes += "\r\n";
        column = 0;
      }
      ++column;
    }
    bytes += c;
  }
}

}  // namespace

std::string WrappedForPrinter(std::string_view text, int width, int& column) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  AppendWrapped(bytes, text, width, column);
  return bytes;
}

std::string PrinterBytes(const Printout& printout) {
  std::size_t size = 0;
  for (const PrintedLine& line : printout)
    size += line.text.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const PrintedLine& line : printout) {
    // Each line starts at column 0 because the CR LF below ended the one before.
    int column = 0;
    AppendWrapped(bytes, line.text, line.width, column);
    bytes += "\r\n";
  }
  return bytes;
}

char PrintableCharacter(char ch) {
  switch (ch) {
    case cp437::kVertical:
      return '|';
    case cp437::kHorizontal:
      return '-';
    case cp437::kTopRight:
    case cp437::kCross:
      return '+';
    default:
      return ch;
  }
}

Printout ScreenCopy(std::span<const std::string> rows) {
  Printout printout(3, PrintedLine{" "});
  printout.reserve(printout.size() + rows.size() + 1);
  for (const std::string& row : rows) {
    std::string line = "   ";
    // Margin and row make at most 3 + 77 = 80 characters, the default width, so a copied row does
    // not wrap.
    line.append(row, 0, kLastPrintedColumn);
    std::transform(line.begin() + 3, line.end(), line.begin() + 3, PrintableCharacter);
    printout.push_back({std::move(line)});
  }
  printout.push_back({"\f"});
  return printout;
}

Printout ScreenCopy(const Page& page) {
  Printout printout = ScreenCopy(page.Rows());
  printout.pop_back();  // the form feed goes after the notes
  for (const std::string& note : page.notes) {
    // A note of 77 characters still gets the margin; one of 78 starts at the paper's edge.
    const bool indented = note.size() <= static_cast<std::size_t>(kLastPrintedColumn);
    printout.push_back({indented ? "   " + note : note});
  }
  printout.push_back({"\f"});
  return printout;
}

}  // namespace tabulor
