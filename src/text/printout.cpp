#include "text/printout.hpp"

#include "text/glyphs.hpp"

namespace tabulor {

std::string WrappedForPrinter(std::string_view text, int width, int& column) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      column = 0;
    } else if (static_cast<unsigned char>(c) >= 32) {
      if (column == width) {
        bytes += "\r\n";
        column = 0;
      }
      ++column;
    }
    bytes += c;
  }
  return bytes;
}

std::string PrinterBytes(const Printout& printout) {
  std::string bytes;
  for (const PrintedLine& line : printout) {
    int column = 0;
    bytes += WrappedForPrinter(line.text, line.width, column);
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
  for (const std::string& row : rows) {
    std::string line = "   ";
    for (char ch : std::string_view(row).substr(0, kLastPrintedColumn))
      line += PrintableCharacter(ch);
    printout.push_back({line});
  }
  printout.push_back({"\f"});
  return printout;
}

Printout ScreenCopy(const Page& page) {
  std::vector<std::string> rows;
  for (int row = Page::kFirstRow; row <= Page::kLastRow; ++row)
    rows.push_back(page.Row(row));
  Printout printout = ScreenCopy(rows);
  const auto formFeed = printout.end() - 1;
  std::vector<PrintedLine> notes;
  for (const std::string& note : page.notes) {
    const bool indented = note.size() <= static_cast<std::size_t>(kLastPrintedColumn);
    notes.push_back({indented ? "   " + note : note});
  }
  printout.insert(formFeed, notes.begin(), notes.end());
  return printout;
}

}  // namespace tabulor
