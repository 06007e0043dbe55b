#include "anova/analysis_of_variance.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anova/group_building.hpp"
#include "dataset/empty_data_set.hpp"
#include "records/record_ordering.hpp"
#include "records/variable_values.hpp"
#include "shell/busy_box.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/print_screen.hpp"
#include "shell/screen_routines.hpp"
#include "stats/anova_sums.hpp"
#include "stats/statistics_library.hpp"
#include "tables/critical_values.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

const std::string kRule(67, '-');

constexpr std::string_view kSumPicture = "#############.####";
constexpr std::string_view kFPicture = "###.####";

// The summary figures that the written formula and the corrected sums may show differently.
std::string SummaryTexts(const AnovaFigures& f) {
  return FormatPicture(kSumPicture, f.SSB) + FigureOrBlank(kSumPicture, f.MSB) +
         FigureOrBlank(kFPicture, f.F) + FormatPicture(kSumPicture, f.SSB + f.SSW);
}

void ShowSummaryView(Session& session, const AnovaFigures& f) {
  ClearLines(session, 8, 23);
  session.PrintAt(9, 1, "Summary Table");
  session.PrintAt(10, 1, kRule);
  session.PrintAt(11, 1, "Source             SS            d.f.           MS             F");
  session.PrintAt(12, 1, kRule);
  session.PrintAt(13, 1, "Between");
  session.PrintAt(13, 12, FormatPicture(kSumPicture, f.SSB));
  session.PrintAt(13, 34, FormatPicture("###", f.dfB));
  session.PrintAt(13, 40, FigureOrBlank(kSumPicture, f.MSB));
  session.PrintAt(13, 60, FigureOrBlank(kFPicture, f.F));
  session.PrintAt(14, 1, "Within");
  session.PrintAt(14, 12, FormatPicture(kSumPicture, f.SSW));
  session.PrintAt(14, 34, FormatPicture("###", f.dfW));
  session.PrintAt(14, 40, FigureOrBlank(kSumPicture, f.MSW));
  session.PrintAt(15, 1, "           ------------------");
  session.PrintAt(16, 1, "Total");
  session.PrintAt(16, 12, FormatPicture(kSumPicture, f.SSB + f.SSW));
}

void ShowGroupDetailView(Session& session, const GroupTable& t) {
  ClearLines(session, 8, 23);
  session.PrintAt(9, 1, "Group       n    Mean             StdDev           StdErr");
  session.PrintAt(10, 1, "----------  ---  ---------------  ---------------  ---------------");
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    const int row = 10 + i;
    session.PrintAt(row, 1, t.GroupLabel[i]);
    session.PrintAt(row, 13, FormatPicture("###", t.GroupSize[i]));
    session.PrintAt(row, 18, FormatPicture("##########.####", t.GroupMean[i]));
    session.PrintAt(row, 35, FormatPicture("##########.####", t.GroupStdDev[i]));
    session.PrintAt(row, 52, FormatPicture("##########.####", t.GroupStdErr[i]));
  }
}

// Why a figure of the summary is blank, or empty when all are there.
std::string BlankFigureNote(const AnovaFigures& f) {
  if (f.sumsOverflow) return "The values are too large for the sums: their figures are blank.";
  if (!f.MSW) return "Every group holds one record: no within d.f., so MSW, F and p are blank.";
  if (!f.F) return "There is no variation within the groups, so F and p are blank.";
  return "";
}

// The groups of the records ordered by g, with the values of v in them; the records are back
// in their order on return, before anything waits for a key.
struct Grouping {
  bool ended = false;                            // too many groups: refused and reported already
  std::string refusal;                           // why the analysis cannot run, or empty
  std::vector<double> all;                       // in the order of the records sorted by g
  std::vector<std::vector<double>> groupValues;  // in the order of the group table
};

Grouping GroupTheRecords(Session& session, DataSet& data, GroupTable& groups, std::int16_t g,
                         std::int16_t v, BusyBox& busy) {
  Grouping result;
  RecordOrderGuard restoreOrder(data);
  SortRecordsByVariable(data, g, 1, data.RecordCount);
  result.all = ValuesOf(data, v);
  session.ErrorFlag = false;
  BuildAnovaGroups(session, data, groups, g, v, &busy);
  if (session.ErrorFlag) {
    result.ended = true;
  } else if (groups.NumberOfGroups < 2) {
    result.refusal = data.VarName[g] + " contains one group only (2 or more needed).";
  } else {
    for (std::int16_t i = 1; i <= groups.NumberOfGroups; ++i)
      result.groupValues.push_back(ValuesOf(data, v, groups.GroupFirstRow[i], groups.GroupSize[i]));
  }
  return result;
}

}  // namespace

void AnalysisOfVariance(Session& session, DataSet& data, const StatTables& tables,
                        AnovaState& anova, std::int16_t g, std::int16_t v) {
  if (RefuseEmptyDataSet(session, data)) return;

  BusyBox busy(session);
  const Grouping grouping = GroupTheRecords(session, data, anova.groups, g, v, busy);
  if (grouping.ended) return;
  if (!grouping.refusal.empty()) {
    busy.Remove();
    ShowErrorNotice(session, grouping.refusal);
    return;
  }
  const double grandMean = MeanOfRecords(SumAndSquares(grouping.all).sum, grouping.all.size());

  AnovaFigures figures = AnovaSumsOfSquares(grouping.groupValues, grouping.all);
  // Where the written formula lost the digits of SSB (means that differ by less than the
  // rounding of far larger values), the sums corrected for rounding are shown. Ordinary data
  // agree far closer than that and keep the written formula's figures.
  const AnovaFigures corrected = CorrectedAnovaSums(grouping.groupValues, grouping.all);
  if (std::fabs(corrected.SSB - figures.SSB) > 1e-6 * std::fabs(corrected.SSB) &&
      SummaryTexts(corrected) != SummaryTexts(figures)) {
    figures = corrected;
  }
  std::string significance;
  if (figures.F) significance = FTestText(tables, *figures.F, figures.dfB, figures.dfW).text;

  ClearLines(session, 2, 23);
  session.PrintAt(4, 18, "A n a l y s i s   o f   V a r i a n c e");
  session.PrintAt(6, 1,
                  "Independent: " + RemoveBlanks(data.VarName[g]) + "   Dependent: " +
                      RemoveBlanks(data.VarName[v]) + std::string(10, ' ') + significance);
  session.PrintAt(7, 1, "GrandMean:");
  session.PrintAt(7, 12, FormatPicture("##########.####", grandMean));
  const std::string note = BlankFigureNote(figures);
  if (!note.empty()) ShowTextLine(session, 3, 1, note);
  ShowSummaryView(session, figures);

  for (;;) {
    MenuAnswer answer =
        MenuBar(session, 2, 1, "Menu GroupDetail Summary Print", anova.AnovaMenuIndex);
    if (answer.keyName == Key::Escape) return;
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") {
      PrintScreen(session, 4, 23);
      // The printout clears row 3; the reason for a blank figure stays in view.
      if (!note.empty()) ShowTextLine(session, 3, 1, note);
    } else if (answer.choice == "Summary") {
      ShowSummaryView(session, figures);
    } else if (answer.choice == "GroupDetail") {
      ShowGroupDetailView(session, anova.groups);
    }
  }
}

}  // namespace tabulor
