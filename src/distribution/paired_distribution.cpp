#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataset/empty_data_set.hpp"
#include "records/record_ordering.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/report_menu.hpp"
#include "distribution/t_test.hpp"
#include "distribution/value_picture.hpp"
#include "shell/busy_box.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "stats/histogram.hpp"
#include "stats/pooled_t.hpp"
#include "stats/variable_statistics.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// t from column 10 up to the "," at 17; a t too large for "##.###-" is written with an exponent.
constexpr int kTRoom = 7;

struct PairedFigures {
  std::string refusal;  // why there is no report; empty when there is one
  std::int16_t nx = 0;
  std::int16_t ny = 0;
  VariableSummary sx;
  VariableSummary sy;
  PairedHistogram h;
  PooledTTestResult test;
};

// The figures from the records ordered by g; the records are back in their order on return,
// before anything waits for a key.
PairedFigures ComputeFigures(DataSet& data, StatTables& tables, std::int16_t v, std::int16_t g,
                             std::string_view xValue, std::string_view yValue) {
  PairedFigures f;
  RecordOrderGuard restoreOrder(data);
  SortRecordsByVariable(data, g, 1, data.RecordCount);
  ValueRun xRun = FindValueRun(data, g, xValue);
  ValueRun yRun = FindValueRun(data, g, yValue);
  // A group without records has no statistics at all: nothing useful remains to show.
  for (auto [run, value] : {std::pair{xRun, xValue}, std::pair{yRun, yValue}}) {
    if (run.count == 0) {
      f.refusal =
          "No records for " + RemoveBlanks(data.VarName[g]) + " = " + std::string(value) + ".";
      return f;
    }
  }

  const std::vector<double> xValues = OrderedValuesOf(data, v, xRun.first, xRun.count);
  const std::vector<double> yValues = OrderedValuesOf(data, v, yRun.first, yRun.count);
  f.nx = xRun.count;
  f.ny = yRun.count;
  f.sx = VariableStatistics(xValues);
  f.sy = VariableStatistics(yValues);
  f.h = BuildPairedHistogram({xValues, f.sx.lowest, f.sx.range, f.sx.mean, f.sx.standardDeviation},
                             {yValues, f.sy.lowest, f.sy.range, f.sy.mean, f.sy.standardDeviation});
  // Values whose squares leave double range are taken on one scale; t does not change with it.
  const PooledTInputs t = PooledTInputsOf(f.sx, f.sy);
  f.test = PooledTTest(tables, t.meanX, t.meanY, t.sX, t.sY, f.nx, f.ny);
  return f;
}

// The eight figures of a group's column, blank where they are beyond double range.
std::vector<std::optional<double>> ColumnFigures(const VariableSummary& s) {
  auto finite = [](double value) -> std::optional<double> {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  };
  return {s.mean,
          s.median,
          s.mode,
          finite(s.standardDeviation),
          finite(s.standardError),
          s.highest,
          s.lowest,
          s.rangeOutOfRange ? std::nullopt : finite(s.range)};
}

// t in "##.###-", or with an exponent where it needs more columns; none fits beyond 1E+99.
std::optional<std::string> TText(double t) {
  for (const char* picture : {"##.###-", "#^^^^-"}) {
    std::string text = FormatPicture(picture, t);
    if (static_cast<int>(text.size()) <= kTRoom) return JustifiedRight(text, kTRoom);
  }
  return std::nullopt;
}

// Row 3: why figures are blank, or empty when none is.
std::string BlankFigureNote(const PairedFigures& f, bool tShown) {
  std::string beyond;
  if (!std::isfinite(f.sx.standardDeviation) || !std::isfinite(f.sy.standardDeviation)) {
    beyond = "StdDev, StdErr";
  }
  if (f.sx.rangeOutOfRange || f.sy.rangeOutOfRange) {
    beyond += (beyond.empty() ? "" : ", ") + std::string("Range, histogram");
  }
  if (!beyond.empty()) return "Out of range, so blank: " + beyond + ".";
  if (!f.test.df) return "One record in each group: no degrees of freedom for t.";
  if (!f.test.t) return "No spread within either group: t cannot be computed.";
  if (!tShown) return "t is too large for its field, so t is blank.";
  return "";
}

}  // namespace

void PairedDistribution(Session& session, DataSet& data, StatTables& tables, std::int16_t v,
                        std::int16_t g, std::string_view xValue, std::string_view yValue) {
  session.ErrorFlag = false;
  if (RefuseEmptyDataSet(session, data)) return;

  BusyBox busy(session);
  const PairedFigures f = ComputeFigures(data, tables, v, g, xValue, yValue);
  if (!f.refusal.empty()) {
    busy.Remove();
    ShowErrorNotice(session, f.refusal);
    return;
  }
  const PooledTTestResult& test = f.test;
  const PairedHistogram& h = f.h;
  const std::vector<std::optional<double>> xFigures = ColumnFigures(f.sx);
  const std::vector<std::optional<double>> yFigures = ColumnFigures(f.sy);
  const bool histogramShown = !f.sx.rangeOutOfRange && !f.sy.rangeOutOfRange;

  // Rows 13 to 22: the statistics of x from column 11 and of y from 22, the histograms from 35.
  auto layout = [&](const std::string& p) {
    std::vector<PlacedRow> rows(10);
    rows[0].push_back({11, FormatPicture("###", f.nx)});
    rows[0].push_back({22, FormatPicture("###", f.ny)});
    for (std::size_t i = 0; i < xFigures.size(); ++i) {
      rows[i + 1].push_back({11, FigureOrBlank(p, xFigures[i])});
      rows[i + 1].push_back({22, FigureOrBlank(p, yFigures[i])});
    }
    if (histogramShown) {
      for (int i = 1; i <= kHistogramClasses; ++i) {
        PlacedRow& row = rows[static_cast<std::size_t>(i - 1)];
        row.push_back({35, FormatPicture(p, h.x.rawMidpoints[i])});
        row.push_back({47, FormatPicture("###", h.x.counts[i])});
        row.push_back({51, FormatPicture(p, h.y.rawMidpoints[i])});
        row.push_back({63, FormatPicture("###", h.y.counts[i])});
        row.push_back({68, h.mergedLines[i]});
      }
    }
    return rows;
  };
  const std::vector<PlacedRow> rows = layout(FittingPicture(
      ValuePicture(WiderSample(StretchSample(f.sx), StretchSample(f.sy))),
      WiderSample(StretchSampleWithLowest(f.sx), StretchSampleWithLowest(f.sy)), layout));
  const std::optional<std::string> tText = test.t ? TText(*test.t) : std::nullopt;

  ClearLines(session, 2, 23);
  session.PrintAt(4, 13, "P a i r e d   D i s t r i b u t i o n   A n a l y s i s");
  session.PrintAt(6, 1,
                  "Dependent: " + data.VarName[v] + "  Independent: " + data.VarName[g] + " for " +
                      std::string(xValue) + "(x), " + std::string(yValue) + "(y)");
  session.PrintAt(8, 1, "t Ratio:");
  session.PrintAt(8, 10, tText.value_or(std::string(kTRoom, ' ')));
  session.PrintAt(8, 17, ",    d.f.:");
  session.PrintAt(8, 27, FigureOrBlank("###", test.df));
  session.PrintAt(8, 30, ", " + test.twoTailText + " (Two Tail)");
  session.PrintAt(9, 32, test.oneTailText + " (One Tail)");

  session.PrintAt(10, 11, "(x)        (y)");
  session.PrintAt(11, 11, xValue);
  session.PrintAt(11, 22, yValue);
  session.PrintAt(12, 11, "---------- ----------");
  static constexpr const char* kLabels[] = {
      "      n: ", "   Mean: ", " Median: ", "   Mode: ", " StdDev: ",
      " StdErr: ", "Highest: ", " Lowest: ", "  Range: "};
  for (int i = 0; i < 9; ++i)
    session.PrintAt(13 + i, 2, kLabels[i]);
  session.PrintAt(10, 35, "------(x)------ ------(y)------");
  session.PrintAt(11, 35, "MidPtRaw   Freq MidPtRaw   Freq  Histogram");
  session.PrintAt(12, 35, "---------- ---- ---------- ----  ----------");
  ShowRows(session, 13, rows);

  const std::string note = BlankFigureNote(f, !test.t || tText);
  if (!note.empty()) ShowTextLine(session, 3, 1, note);

  DistributionReportMenu(session, note);
  ClearLine(session, 3);
}

}  // namespace tabulor
