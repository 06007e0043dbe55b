#include <optional>
#include <string>
#include <vector>

#include "dataset/record_ordering.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/report_menu.hpp"
#include "distribution/value_picture.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "stats/histogram.hpp"
#include "stats/variable_statistics.hpp"
#include "text/number_picture.hpp"

namespace tabulor {

void SingleDistribution(Session& session, const DataSet& data, std::int16_t v) {
  session.ErrorFlag = false;
  if (data.RecordCount == 0) {
    ShowErrorNotice(session, kNoRecordsReason);
    return;
  }

  OneMomentPlease(session);
  const std::vector<double> values = OrderedValuesOf(data, v, 1, data.RecordCount);
  VariableSummary s = VariableStatistics(values);
  Histogram h = BuildHistogram(values, s.lowest, s.range, s.mean, s.standardDeviation);
  std::string p = ValuePicture(StretchSample(s));

  ClearLines(session, 2, 23);
  session.PrintAt(4, 13, "S i n g l e   D i s t r i b u t i o n   A n a l y s i s");
  session.PrintAt(6, 1, "Variable: " + data.VarName[v]);
  session.PrintAt(8, 1, "Statistics");
  session.PrintAt(9, 1, "--------------------");
  session.PrintAt(10, 1, "       n: " + FormatPicture("###", data.RecordCount));
  session.PrintAt(11, 1, "    Mean: " + FormatPicture(p, s.mean));
  session.PrintAt(12, 1, "  Median: " + FormatPicture(p, s.median));
  session.PrintAt(13, 1, "    Mode: " + FormatPicture(p, s.mode));
  session.PrintAt(14, 1, "  StdDev: " + FormatPicture(p, s.standardDeviation));
  session.PrintAt(15, 1, "  StdErr: " + FormatPicture(p, s.standardError));
  session.PrintAt(16, 1, " Highest: " + FormatPicture(p, s.highest));
  session.PrintAt(17, 1, "  Lowest: " + FormatPicture(p, s.lowest));
  session.PrintAt(18, 1, "   Range: " + FormatPicture(p, s.range));
  session.PrintAt(20, 1, "Variance: " + FormatPicture("######^^^^", s.variance));
  session.PrintAt(21, 1, "     Sum: " + FormatPicture("######^^^^", s.sum));

  session.PrintAt(8, 30, "MidPt z  MidPt Raw  Freq  Histogram");
  session.PrintAt(9, 30, "-------- ---------- ----  ---------------");
  for (int i = 1; i <= kHistogramClasses; ++i) {
    session.PrintAt(9 + i, 30, FigureOrBlank("####.###", h.zMidpoints[i]));
    session.PrintAt(9 + i, 39, FormatPicture(p, h.rawMidpoints[i]));
    session.PrintAt(9 + i, 51, FormatPicture("###", h.counts[i]));
    session.PrintAt(9 + i, 56, h.bars[i]);
  }
  if (!h.zMidpoints[1]) {
    ShowTextLine(session, 3, 1, "Standard deviation is 0: no z midpoints.");
  }

  DistributionReportMenu(session);
  ClearLine(session, 3);
}

}  // namespace tabulor
