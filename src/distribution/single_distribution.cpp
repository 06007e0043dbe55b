#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dataset/empty_data_set.hpp"
#include "records/record_ordering.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/report_menu.hpp"
#include "distribution/value_picture.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "stats/histogram.hpp"
#include "stats/variable_statistics.hpp"
#include "text/number_picture.hpp"

namespace tabulor {

namespace {

std::optional<double> Shown(double value, bool outOfRange) {
  if (outOfRange || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Row 3: why figures are blank, or empty when none is. The longest fits in 80 columns.
std::string BlankFigureNote(const VariableSummary& s, const Histogram& h) {
  std::string beyond;
  auto add = [&beyond](const char* names) {
    beyond += (beyond.empty() ? "" : ", ") + std::string(names);
  };
  if (!std::isfinite(s.standardDeviation)) add("StdDev, StdErr, z");
  if (s.rangeOutOfRange) add("Range, histogram");
  if (s.varianceOutOfRange) add("Variance");
  if (s.sumOutOfRange) add("Sum");
  if (!beyond.empty()) return "Out of range, so blank: " + beyond + ".";
  if (!h.zMidpoints[1]) return "Standard deviation is 0: no z midpoints.";
  return "";
}

}  // namespace

void SingleDistribution(Session& session, const DataSet& data, std::int16_t v) {
  session.ErrorFlag = false;
  if (RefuseEmptyDataSet(session, data)) return;

  OneMomentPlease(session);
  const std::vector<double> values = OrderedValuesOf(data, v, 1, data.RecordCount);
  const VariableSummary s = VariableStatistics(values);
  const Histogram h = BuildHistogram(values, s.lowest, s.range, s.mean, s.standardDeviation);
  const bool histogramShown = !s.rangeOutOfRange;

  const std::optional<double> statistics[] = {s.mean,
                                              s.median,
                                              s.mode,
                                              Shown(s.standardDeviation, false),
                                              Shown(s.standardError, false),
                                              s.highest,
                                              s.lowest,
                                              Shown(s.range, s.rangeOutOfRange)};
  static constexpr const char* kLabels[] = {"    Mean: ", "  Median: ", "    Mode: ", "  StdDev: ",
                                            "  StdErr: ", " Highest: ", "  Lowest: ", "   Range: "};
  // Rows 10 to 19: the statistics on the left, the histogram on the right.
  auto layout = [&](const std::string& p) {
    std::vector<PlacedRow> rows(10);
    rows[0].push_back({1, "       n: " + FormatPicture("###", data.RecordCount)});
    for (int i = 0; i < 8; ++i)
      rows[i + 1].push_back({1, kLabels[i] + FigureOrBlank(p, statistics[i])});
    if (histogramShown) {
      for (int i = 1; i <= kHistogramClasses; ++i) {
        PlacedRow& row = rows[static_cast<std::size_t>(i - 1)];
        row.push_back({30, FigureOrBlank("####.###", h.zMidpoints[i])});
        row.push_back({39, FormatPicture(p, h.rawMidpoints[i])});
        row.push_back({51, FormatPicture("###", h.counts[i])});
        row.push_back({56, h.bars[i]});
      }
    }
    return rows;
  };
  const std::vector<PlacedRow> rows =
      layout(FittingPicture(ValuePicture(StretchSample(s)), StretchSampleWithLowest(s), layout));

  ClearLines(session, 2, 23);
  session.PrintAt(4, 13, "S i n g l e   D i s t r i b u t i o n   A n a l y s i s");
  session.PrintAt(6, 1, "Variable: " + data.VarName[v]);
  session.PrintAt(8, 1, "Statistics");
  session.PrintAt(9, 1, "--------------------");
  session.PrintAt(8, 30, "MidPt z  MidPt Raw  Freq  Histogram");
  session.PrintAt(9, 30, "-------- ---------- ----  ---------------");
  ShowRows(session, 10, rows);
  session.PrintAt(
      20, 1, "Variance: " + FigureOrBlank("######^^^^", Shown(s.variance, s.varianceOutOfRange)));
  session.PrintAt(
      21, 1,
      "     Sum: " +
          FigureOrBlank("######^^^^", Shown(ZeroToInputPrecision(s.sum, values), s.sumOutOfRange)));
  const std::string note = BlankFigureNote(s, h);
  if (!note.empty()) ShowTextLine(session, 3, 1, note);

  DistributionReportMenu(session, note);
  ClearLine(session, 3);
}

}  // namespace tabulor
