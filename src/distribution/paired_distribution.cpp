#include <string>

#include "dataset/record_ordering.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/histogram.hpp"
#include "distribution/pooled_t_test.hpp"
#include "distribution/report_pieces.hpp"
#include "distribution/variable_statistics.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

HistogramStretch StretchOf(const ValueRun& run, const VariableSummary& s) {
  return {run.first, run.count, s.lowest, s.range, s.mean, s.standardDeviation};
}

std::string Blanks(std::size_t width) {
  return std::string(width, ' ');
}

}  // namespace

void PairedDistribution(Program& program, std::int16_t v, std::int16_t g, std::string_view xValue,
                        std::string_view yValue) {
  Session& session = program.session;
  DataSet& data = program.data;
  session.ErrorFlag = false;
  if (data.RecordCount == 0) {
    ShowErrorNotice(session, kNoRecordsReason);
    return;
  }

  OneMomentPlease(session);
  SortRecordsByVariable(data, g, 1, data.RecordCount);
  ValueRun xRun = FindValueRun(data, g, xValue);
  ValueRun yRun = FindValueRun(data, g, yValue);
  // A group without records has no statistics at all: nothing useful remains to show.
  for (auto [run, value] : {std::pair{xRun, xValue}, std::pair{yRun, yValue}}) {
    if (run.count == 0) {
      RestoreRecordOrder(data);
      ShowErrorNotice(session, "No records for " + RemoveBlanks(data.VarName[g]) + " = " +
                                   std::string(value) + ".");
      return;
    }
  }

  VariableSummary sx = VariableStatistics(data, v, xRun.first, xRun.count);
  VariableSummary sy = VariableStatistics(data, v, yRun.first, yRun.count);
  PairedHistogram h = BuildPairedHistogram(data, v, StretchOf(xRun, sx), StretchOf(yRun, sy));
  PooledTTestResult test = PooledTTest(program.tables, sx.mean, sy.mean, sx.squaredDeviations,
                                       sy.squaredDeviations, xRun.count, yRun.count);
  double sample = WiderSample(StretchSample(sx), StretchSample(sy));
  RestoreRecordOrder(data);
  std::string p = ValuePicture(sample);

  ClearLines(session, 2, 23);
  session.PrintAt(4, 13, "P a i r e d   D i s t r i b u t i o n   A n a l y s i s");
  session.PrintAt(6, 1,
                  "Dependent: " + data.VarName[v] + "  Independent: " + data.VarName[g] + " for " +
                      std::string(xValue) + "(x), " + std::string(yValue) + "(y)");
  session.PrintAt(8, 1, "t Ratio:");
  session.PrintAt(8, 10, test.t ? FormatPicture("##.###-", *test.t) : Blanks(7));
  session.PrintAt(8, 17, ",    d.f.:");
  session.PrintAt(8, 27, test.df ? FormatPicture("###", *test.df) : Blanks(3));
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
  session.PrintAt(13, 11, FormatPicture("###", xRun.count));
  session.PrintAt(13, 22, FormatPicture("###", yRun.count));
  for (auto [col, s] : {std::pair{11, &sx}, std::pair{22, &sy}}) {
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
