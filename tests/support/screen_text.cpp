#include "support/screen_text.hpp"

#include <sstream>

#include "platform/cp437.hpp"

namespace tabulor::testing {

std::string Utf8(const std::string& cp437) {
  std::string out;
  for (char c : cp437)
    out += Cp437ToUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string RowTrimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string RowUtf8(const Screen& screen, int row) {
  return Utf8(RowTrimmed(screen, row));
}

std::string RowsUtf8(const Screen& screen, int first, int last) {
  std::string out;
  for (int row = first; row <= last; ++row)
    out += RowUtf8(screen, row) + "\n";
  return out;
}

bool HasColours(const Screen& screen, int row, int firstCol, int lastCol, int fg, int bg) {
  for (int col = firstCol; col <= lastCol; ++col) {
    const Cell& cell = screen.At(row, col);
    if (cell.fg != fg || cell.bg != bg) return false;
  }
  return true;
}

std::string HorizontalRule(int n) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += "─";
  return out;
}

std::string TextsAtColumns(const std::vector<std::pair<int, std::string>>& parts) {
  std::string row(80, ' ');
  for (const auto& [col, text] : parts)
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

std::string LineDiff(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected);
  std::istringstream a(actual);
  std::string le;
  std::string la;
  std::ostringstream out;
  int line = 1;
  for (;;) {
    bool he = static_cast<bool>(std::getline(e, le));
    bool ha = static_cast<bool>(std::getline(a, la));
    if (!he && !ha) break;
    if (!he) le = "<none>";
    if (!ha) la = "<none>";
    if (le != la) {
      out << "line " << line << ":\n  expected |" << le << "|\n  actual   |" << la << "|\n";
    }
    ++line;
  }
  return out.str();
}

}  // namespace tabulor::testing
