/*
 * Sets the finished figures of the paired report out as text placed by row and column. The rows of
 * statistics and histogram are built by a function of the number picture, so that FittingLayout
 * can try one picture after another until the pieces keep apart. The picture alone and the whole
 * page come from the same layout and so agree. The notes are added last, because the note on blank
 * figures must know whether t fitted its field.
 */
#include "distribution/paired_page.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "distribution/value_picture.hpp"
#include "text/figure_text.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// t from column 10 up to the "," at 17; a t too large for "##.###-" is written with an exponent.
constexpr int kTRoom = 7;

// Rows 13 to 22: the statistics of x from column 11 and of y from 22, the histograms from 35.
std::vector<PlacedRow> StatisticRows(const PairedFigures& f, const std::string& p) {
  const std::array<NamedFigure, 8> x = InListOrder(f.x.statistics);
  const std::array<NamedFigure, 8> y = InListOrder(f.y.statistics);
  // n and the eight statistics fill nine rows, the histogram classes start again at the first;
  // more than ten classes would write past the end.
  std::vector<PlacedRow> rows(10);
  rows[0].push_back({11, FormatPicture("###", f.x.n)});
  rows[0].push_back({22, FormatPicture("###", f.y.n)});
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Ten columns from 11 end at 20 and leave column 21 free before y at 22. Pieces are added to a
    // row from left to right, because Parted compares each one only with the piece before it.
    rows[i + 1].push_back({11, FigureOrBlank(p, x[i].value)});
    rows[i + 1].push_back({22, FigureOrBlank(p, y[i].value)});
  }
  if (f.histogram) {
    const PairedHistogram& h = *f.histogram;
    for (int i = 1; i <= kHistogramClasses; ++i) {
      // Classes count from 1 and rows from 0, so class 1 stands beside n.
      PlacedRow& row = rows[static_cast<std::size_t>(i - 1)];
      row.push_back({35, FormatPicture(p, h.x.rawMidpoints[i])});
      row.push_back({47, FormatPicture("###", h.x.counts[i])});
      row.push_back({51, FormatPicture(p, h.y.rawMidpoints[i])});
      row.push_back({63, FormatPicture("###", h.y.counts[i])});
      row.push_back({68, h.mergedLines[i]});
    }
  }
  return rows;
}

// t in "##.###-", or with an exponent where it needs more columns; none fits beyond 1E+99.
std::optional<std::string> TText(double t) {
  std::optional<std::string> text = FittedFigure({"##.###-", "#^^^^-"}, t, kTRoom);
  // Seven columns from 10 end at 16, so the text always meets the comma at 17.
  if (text) return JustifiedRight(*text, kTRoom);
  return std::nullopt;
}

// Row 3: why figures are blank, or empty when none is.
std::string BlankFigureNote(const PairedFigures& f, bool tShown) {
  const VariableSummary& sx = f.x.summary;
  const VariableSummary& sy = f.y.summary;
  std::string beyond;
  // One group beyond range is enough for the note, which does not say which of the two it is.
  if (!std::isfinite(sx.standardDeviation) || !std::isfinite(sy.standardDeviation)) {
    beyond = "StdDev, StdErr";
  }
  if (sx.rangeOutOfRange || sy.rangeOutOfRange) {
    beyond += (beyond.empty() ? "" : ", ") + std::string("Range, histogram");
  }
  if (!beyond.empty()) return "Out of range, so blank: " + beyond + ".";
  // Without degrees of freedom t is empty too, so this must be asked before t, or the note would
  // blame the spread.
  if (!f.test.df) return "One record in each group: no degrees of freedom for t.";
  if (!f.test.t) return "No spread within either group: t cannot be computed.";
  if (!tShown) return "t is too large for its field, so t is blank.";
  return "";
}

}  // namespace

namespace {

// Both groups share one picture, taken from the wider sample of the two. The second sample also
// weighs the lowest values, since a negative lowest can have a longer text than the highest and
// the range.
FittedLayout PairedDistributionLayout(const PairedFigures& f) {
  const double sample = WiderSample(StretchSample(f.x.summary), StretchSample(f.y.summary));
  const double widerSample =
      WiderSample(StretchSampleWithLowest(f.x.summary), StretchSampleWithLowest(f.y.summary));
  return FittingLayout(ValuePicture(sample), widerSample,
                       [&f](const std::string& p) { return StatisticRows(f, p); });
}

}  // namespace

std::string PairedDistributionPicture(const PairedFigures& f) {
  return PairedDistributionLayout(f).picture;
}

Page PairedDistributionPage(const PairedFigures& f) {
  const PooledTTestResult& test = f.test;
  // Empty in two cases, no t at all and a t that does not fit; the call of BlankFigureNote below
  // tells them apart.
  const std::optional<std::string> tText = test.t ? TText(*test.t) : std::nullopt;

  Page page;
  page.Put(4, 13, "P a i r e d   D i s t r i b u t i o n   A n a l y s i s");
  page.Put(6, 1,
           "Dependent: " + f.dependentName + "  Independent: " + f.independentName + " for " +
               f.x.value + "(x), " + f.y.value + "(y)");
  page.Put(8, 1, "t Ratio:");
  page.Put(8, 10, tText.value_or(std::string(kTRoom, ' ')));
  page.Put(8, 17, ",    d.f.:");
  page.Put(8, 27, FigureOrBlank("###", test.df));
  page.Put(8, 30, ", " + test.twoTailText + " (Two Tail)");
  page.Put(9, 32, test.oneTailText + " (One Tail)");

  page.Put(10, 11, "(x)        (y)");
  page.Put(11, 11, f.x.value);
  page.Put(11, 22, f.y.value);
  page.Put(12, 11, "---------- ----------");
  // The labels pair by position with n followed by InListOrder: a change of order there must be
  // made here as well.
  static constexpr const char* kLabels[] = {
      "      n: ", "   Mean: ", " Median: ", "   Mode: ", " StdDev: ",
      " StdErr: ", "Highest: ", " Lowest: ", "  Range: "};
  for (int i = 0; i < 9; ++i)
    page.Put(13 + i, 2, kLabels[i]);
  page.Put(10, 35, "------(x)------ ------(y)------");
  page.Put(11, 35, "MidPtRaw   Freq MidPtRaw   Freq  Histogram");
  page.Put(12, 35, "---------- ---- ---------- ----  ----------");
  // The first of these rows is 13, the row of the label for n.
  PutRows(page, 13, PairedDistributionLayout(f).rows);

  page.notes = f.leftOut.notes;
  // Without a t the second argument is true, so "too large" is said only of a t that exists and
  // found no room.
  if (std::string note = BlankFigureNote(f, !test.t || tText); !note.empty()) {
    page.notes.push_back(note);
  }
  return page;
}

}  // namespace tabulor
