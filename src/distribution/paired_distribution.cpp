#include <string>
#include <utility>
#include <vector>

#include "dataset/record_ordering.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/report_menu.hpp"
#include "distribution/t_test.hpp"
#include "distribution/value_picture.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "stats/histogram.hpp"
#include "stats/variable_statistics.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

struct PairedFigures {
  std::string refusal;  // why there is no report; empty when there is one
  std::int16_t nx = 0;
  std::int16_t ny = 0;
  VariableSummary sx;
  VariableSummary sy;
  PairedHistogram h;
  PooledTTestResult test;
  std::string picture;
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
  f.test = PooledTTest(tables, f.sx.mean, f.sy.mean, f.sx.squaredDeviations, f.sy.squaredDeviations,
                       f.nx, f.ny);
  f.picture = ValuePicture(WiderSample(StretchSample(f.sx), StretchSample(f.sy)));
  return f;
}

}  // namespace

void PairedDistribution(Session& session, DataSet& data, StatTables& tables, std::int16_t v,
                        std::int16_t g, std::string_view xValue, std::string_view yValue) {
  session.ErrorFlag = false;
  if (data.RecordCount == 0) {
    ShowErrorNotice(session, kNoRecordsReason);
    return;
  }

  OneMomentPlease(session);
  const PairedFigures f = ComputeFigures(data, tables, v, g, xValue, yValue);
  if (!f.refusal.empty()) {
    ShowErrorNotice(session, f.refusal);
    return;
  }
  const PooledTTestResult& test = f.test;
  const PairedHistogram& h = f.h;
  const std::string& p = f.picture;

  ClearLines(session, 2, 23);
  session.PrintAt(4, 13, "P a i r e d   D i s t r i b u t i o n   A n a l y s i s");
  session.PrintAt(6, 1,
                  "Dependent: " + data.VarName[v] + "  Independent: " + data.VarName[g] + " for " +
                      std::string(xValue) + "(x), " + std::string(yValue) + "(y)");
  session.PrintAt(8, 1, "t Ratio:");
  session.PrintAt(8, 10, FigureOrBlank("##.###-", test.t));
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
  session.PrintAt(13, 11, FormatPicture("###", f.nx));
  session.PrintAt(13, 22, FormatPicture("###", f.ny));
  for (auto [col, s] : {std::pair{11, &f.sx}, std::pair{22, &f.sy}}) {
    const double values[] = {s->mean,          s->median,  s->mode,   s->standardDeviation,
                             s->standardError, s->highest, s->lowest, s->range};
    for (int i = 0; i < 8; ++i)
      session.PrintAt(14 + i, col, FormatPicture(p, values[i]));
  }

  session.PrintAt(10, 35, "------(x)------ ------(y)------");
  session.PrintAt(11, 35, "MidPtRaw   Freq MidPtRaw   Freq  Histogram");
  session.PrintAt(12, 35, "---------- ---- ---------- ----  ----------");
  for (int i = 1; i <= kHistogramClasses; ++i) {
    session.PrintAt(12 + i, 35, FormatPicture(p, h.x.rawMidpoints[i]));
    session.PrintAt(12 + i, 47, FormatPicture("###", h.x.counts[i]));
    session.PrintAt(12 + i, 51, FormatPicture(p, h.y.rawMidpoints[i]));
    session.PrintAt(12 + i, 63, FormatPicture("###", h.y.counts[i]));
    session.PrintAt(12 + i, 68, h.mergedLines[i]);
  }

  if (!test.df) {
    ShowTextLine(session, 3, 1, "One record in each group: no degrees of freedom for t.");
  } else if (!test.t) {
    ShowTextLine(session, 3, 1, "No spread within either group: t cannot be computed.");
  }

  DistributionReportMenu(session);
  ClearLine(session, 3);
}

}  // namespace tabulor
