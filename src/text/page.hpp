#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabulor {

// A report's work area as text: screen rows 4 to 23 in the normal colours (no report draws
// anything else there), and the notes row 3 shows beside it. A page is a value: the report
// builds it from its figures, the screen shows it, Print and `tabulor report` print it.
class Page {
 public:
  static constexpr int kFirstRow = 4;
  static constexpr int kLastRow = 23;
  static constexpr int kColumns = 80;

  Page();

  // Writes CP437 text from (row, col) on, as the console would: what passes column 80 is cut.
  void Put(int row, int col, std::string_view text);
  // The 80 characters of a row of the work area.
  const std::string& Row(int row) const;
  // Rows 4 to 23 in order.
  std::span<const std::string> Rows() const { return rows_; }

  // Why figures are blank and what was left out, for row 3; the first is shown there.
  std::vector<std::string> notes;

 private:
  std::array<std::string, kLastRow - kFirstRow + 1> rows_;
};

}  // namespace tabulor
