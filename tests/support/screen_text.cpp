/*
 * Turns screens into text that tests can compare, and two such texts into a readable difference.
 * Single rows pass from CP437 with trailing blanks cut to UTF-8, and the golden text stacks 24 of
 * them above a legend and a colour map. GoldenDiff relies on that fixed order of lines to name
 * what differs, so the layout and GoldenLineName must change together.
 */
#include "support/screen_text.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"

namespace tabulor::testing {

std::string Utf8(const std::string& cp437) {
  std::string out;
  // Where char is signed, codes from 128 up are negative; the cast on each brings them back to
  // 128..255 before the lookup.
  for (char c : cp437)
    out += Cp437ToUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string RowTrimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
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
  // The line character takes several bytes in UTF-8, so it is appended as a string and the result
  // is longer than n bytes.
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
    // Both texts are read before either is tested, which keeps them in step until the longer one
    // ends.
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

namespace {

constexpr int kGoldenRows = 24;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// What line n (from 1) of a golden screen text holds.
std::string GoldenLineName(int n) {
  if (n <= kGoldenRows) return "row " + std::to_string(n) + " text";
  if (n == kGoldenRows + 1) return "colour legend";
  if (n <= 2 * kGoldenRows + 1) return "row " + std::to_string(n - kGoldenRows - 1) + " colours";
  return "line " + std::to_string(n);
}

}  // namespace

std::string GoldenScreenText(const Screen& screen) {
  std::map<std::pair<int, int>, char> letters = {{{kNormalFg, kNormalBg}, '.'},
                                                 {{kNormalBg, kNormalFg}, 'H'}};
  std::string legend = "colours: . normal (7 on 8), H highlight (8 on 7)";
  char next = 'a';
  std::string map;
  for (int row = 1; row <= kGoldenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      const Cell& cell = screen.At(row, col);
      // A pair already in the map keeps its letter; only a new one takes the next letter and a
      // legend entry.
      auto [it, added] = letters.try_emplace({cell.fg, cell.bg}, next);
      if (added) {
        legend += ", " + std::string(1, next) + " " + std::to_string(cell.fg) + " on " +
                  std::to_string(cell.bg);
        // Past 'z' every further pair shares '?'; its legend entry still names it.
        next = next == 'z' || next == '?' ? '?' : static_cast<char>(next + 1);
      }
      map += it->second;
    }
    map += "\n";
  }
  return RowsUtf8(screen, 1, kGoldenRows) + legend + "\n" + map;
}

std::string GoldenDiff(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> e = Lines(expected);
  const std::vector<std::string> a = Lines(actual);
  std::ostringstream out;
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string le = i < e.size() ? e[i] : "<none>";
    const std::string la = i < a.size() ? a[i] : "<none>";
    if (le == la) continue;
    const int n = static_cast<int>(i) + 1;
    out << GoldenLineName(n) << ":\n  expected |" << le << "|\n  actual   |" << la << "|\n";
    // Carets suit only the colour rows, where one byte is one cell; text rows may hold characters
    // of several bytes. The twelve blanks before them match the width of "  expected |".
    if (n > kGoldenRows + 1 && n <= 2 * kGoldenRows + 1 && i < e.size() && i < a.size()) {
      std::string carets;
      for (std::size_t c = 0; c < std::max(le.size(), la.size()); ++c)
        carets += c < le.size() && c < la.size() && le[c] == la[c] ? ' ' : '^';
      out << "            " << carets << "\n";
    }
  }
  return out.str();
}

}  // namespace tabulor::testing
