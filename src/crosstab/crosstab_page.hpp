#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "crosstab/crosstab_figures.hpp"
#include "text/page.hpp"
#include "text/printout.hpp"

namespace tabulor {

// The pictures of the table's figures.
inline constexpr std::string_view kCrosstabCountPicture = "###        ";  // and the totals
inline constexpr std::string_view kCrosstabExpectedPicture = "###.####   ";
inline constexpr std::string_view kCrosstabTotalPicture = "###";  // the grand total, d.f.
inline constexpr std::string_view kChiSquarePicture = "###.####-";

// The picture chi-square is written in: kChiSquarePicture, or where that would widen it (up to
// 200 * 9 = 1800 with 200 records) one as wide with a fourth integer digit.
std::string_view ChiSquarePictureOf(double chiSquare);

// The screen shows at most this many X categories and Y categories at once.
inline constexpr std::int16_t kShownColumns = 5;
inline constexpr std::int16_t kShownRows = 4;

// The crosstab of figures that ran (no refusal), its table showing the categories after the
// scroll offsets.
Page CrosstabPage(const CrosstabFigures& figures, std::int16_t columnOffset,
                  std::int16_t rowOffset);

// The table's figures in their pictures, [Y category a][X category b] as in the figures. The
// screen formats them once and each scroll position only places them.
struct CrosstabTexts {
  std::string df;
  std::string chiSquare;
  std::array<std::array<std::string, kMaxGroups + 1>, kMaxGroups + 1> observed;
  std::array<std::array<std::string, kMaxGroups + 1>, kMaxGroups + 1> expected;
  std::array<std::string, kMaxGroups + 1> rowTotal;
  std::array<std::string, kMaxGroups + 1> columnTotal;
  std::string grandTotal;
};
CrosstabTexts CrosstabTextsOf(const CrosstabFigures& figures);
Page CrosstabPage(const CrosstabFigures& figures, const CrosstabTexts& texts,
                  std::int16_t columnOffset, std::int16_t rowOffset);

// The whole table on paper: 132 columns in condensed type when there are more X categories than
// the screen shows, or wide is asked for; otherwise 80.
Printout CrosstabPrintout(const CrosstabFigures& figures, bool wide);

}  // namespace tabulor
