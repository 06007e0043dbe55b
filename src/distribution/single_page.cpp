/*
 * Sets the figures of the single distribution out as a page. Statistics and histogram share rows,
 * so their number picture is chosen by trying layouts until the pieces keep apart. Variance and
 * sum stand on rows of their own below, with a picture chosen for each value, and so have no
 * influence on that choice.
 */
#include "distribution/single_page.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "distribution/value_picture.hpp"
#include "text/figure_text.hpp"
#include "text/number_picture.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

// Both pictures are ten characters wide: the second gives up one digit for a longer exponent.
constexpr std::string_view kWidePicture = "######^^^^";
constexpr std::string_view kThreeDigitExponent = "#####^^^^^";
// Variance and sum from column 11 up to the last column Print copies.
constexpr std::size_t kWideRoom = kLastPrintedColumn - 10;

// Rows 10 to 19: the statistics on the left, the histogram on the right.
std::vector<PlacedRow> StatisticRows(const SingleFigures& f, const std::string& p) {
  // In the order of InListOrder, with which they are paired by index.
  static constexpr const char* kLabels[] = {"    Mean: ", "  Median: ", "    Mode: ", "  StdDev: ",
                                            "  StdErr: ", " Highest: ", "  Lowest: ", "   Range: "};
  const std::array<NamedFigure, 8> statistics = InListOrder(f.statistics);
  // n and eight statistics take nine rows; the tenth is for the histogram alone, whose classes
  // must not exceed ten.
  std::vector<PlacedRow> rows(10);
  rows[0].push_back({1, "       n: " + FormatPicture("###", f.n)});
  for (std::size_t i = 0; i < statistics.size(); ++i)
    rows[i + 1].push_back({1, kLabels[i] + FigureOrBlank(p, statistics[i].value)});
  if (f.histogram) {
    const Histogram& h = *f.histogram;
    for (int i = 1; i <= kHistogramClasses; ++i) {
      PlacedRow& row = rows[static_cast<std::size_t>(i - 1)];
      // A z midpoint can be empty while its raw midpoint is not, as with a deviation of 0.
      row.push_back({30, FigureOrBlank("####.###", h.zMidpoints[i])});
      row.push_back({39, FormatPicture(p, h.rawMidpoints[i])});
      row.push_back({51, FormatPicture("###", h.counts[i])});
      row.push_back({56, h.bars[i]});
    }
  }
  return rows;
}

// Row 3: why figures are blank, or empty when none is. The longest fits in 80 columns.
std::string BlankFigureNote(const SingleFigures& f) {
  const VariableSummary& s = f.summary;
  std::string beyond;
  auto add = [&beyond](const char* names) {
    beyond += (beyond.empty() ? "" : ", ") + std::string(names);
  };
  // The z midpoints are measured in standard deviations, so they are named along with it.
  if (!std::isfinite(s.standardDeviation)) add("StdDev, StdErr, z");
  if (s.rangeOutOfRange) add("Range, histogram");
  if (s.varianceOutOfRange) add("Variance");
  if (s.sumOutOfRange) add("Sum");
  if (!beyond.empty()) return "Out of range, so blank: " + beyond + ".";
  // Class 1 answers for all classes. A deviation out of range has been reported above, so this is
  // left for the deviation of 0.
  if (f.histogram && !f.histogram->zMidpoints[1]) return "Standard deviation is 0: no z midpoints.";
  return "";
}

std::string WideFigureText(const std::optional<double>& value) {
  // Blanks as wide as the picture stand for a missing value, so the line keeps its length.
  if (!value) return std::string(kWidePicture.size(), ' ');
  return FigureOrBlank(SingleWidePicture(*value), value);
}

}  // namespace

std::string_view SingleWidePicture(double value) {
  // 1E+100 needs three digits of exponent, which the four places for E, sign and digits in the
  // first picture cannot hold.
  return FittedFigure(kWidePicture, value, kWideRoom) ? kWidePicture : kThreeDigitExponent;
}

namespace {

// The first sample weighs highest and range; the second adds the lowest, whose minus sign can make
// it the longest text.
FittedLayout SingleDistributionLayout(const SingleFigures& f) {
  return FittingLayout(ValuePicture(StretchSample(f.summary)), StretchSampleWithLowest(f.summary),
                       [&f](const std::string& p) { return StatisticRows(f, p); });
}

}  // namespace

std::string SingleDistributionPicture(const SingleFigures& f) {
  return SingleDistributionLayout(f).picture;
}

Page SingleDistributionPage(const SingleFigures& f) {
  Page page;
  page.Put(4, 13, "S i n g l e   D i s t r i b u t i o n   A n a l y s i s");
  page.Put(6, 1, "Variable: " + f.variableName);
  page.Put(8, 1, "Statistics");
  page.Put(9, 1, "--------------------");
  page.Put(8, 30, "MidPt z  MidPt Raw  Freq  Histogram");
  page.Put(9, 30, "-------- ---------- ----  ---------------");
  // The ten rows end at 19, just above the variance.
  PutRows(page, 10, SingleDistributionLayout(f).rows);
  page.Put(20, 1, "Variance: " + WideFigureText(f.variance));
  page.Put(21, 1, "     Sum: " + WideFigureText(f.sum));
  // The notes on records left out come before the one on blank figures.
  page.notes = f.leftOut.notes;
  if (std::string note = BlankFigureNote(f); !note.empty()) page.notes.push_back(note);
  return page;
}

}  // namespace tabulor
