/*
 * Makes the report of an analysis of variance from figures computed once; when they carry a
 * refusal, it ends there with a refused report. Otherwise the figures are laid out as a page,
 * which gives the printout and the notes, while the JSON object takes its numbers from the figures
 * and its notes from that same page.
 */
#include <string>
#include <vector>

#include "anova/analysis_of_variance.hpp"
#include "anova/anova_figures.hpp"
#include "anova/anova_page.hpp"
#include "records/csv_text.hpp"
#include "records/group_runs.hpp"
#include "text/printout.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr std::string_view kNotFinite = "The figure is not a finite number.";

// Why a figure is blank: the note of the report when it has one.
std::string_view BlankReason(const AnalysisOfVarianceFigures& f) {
  // May be a view of f.note, so f has to outlive the result.
  return f.note.empty() ? kNotFinite : std::string_view(f.note);
}

nlohmann::json FiguresJson(const DataSet& data, std::int16_t g, const AnalysisOfVarianceFigures& f,
                           const std::vector<std::string>& pageNotes) {
  nlohmann::json object = FiguresObject("anova");
  object["independent"] = Cp437TextToUtf8(RemoveBlanks(f.independent));
  object["dependent"] = Cp437TextToUtf8(RemoveBlanks(f.dependent));
  object["n"] = f.n;
  PutLeftOut(object, f.leftOut.byName, f.leftOut.rowsBelowBlank);
  const std::string_view reason = BlankReason(f);
  const AnovaFigures& s = f.sums;
  PutFigure(object, "grand_mean", f.grandMean, reason);
  // Sums that lost their digits below the smallest double are blank, as on the page.
  auto sum = [&s](std::optional<double> value) { return s.sumsUnderflow ? std::nullopt : value; };
  PutFigure(object, "ss_between", sum(s.SSB), reason);
  object["df_between"] = s.dfB;
  PutFigure(object, "ms_between", sum(s.MSB), reason);
  PutFigure(object, "f", s.F, reason);
  PutFigure(object, "ss_within", sum(s.SSW), reason);
  object["df_within"] = s.dfW;
  PutFigure(object, "ms_within", sum(s.MSW), reason);
  // The total is added here from its two parts, and an underflow blanks it together with them.
  PutFigure(object, "ss_total", sum(s.SSB + s.SSW), reason);
  // Without an F there is no significance to word: the text is null and the reason stands under a
  // key of its own.
  if (s.F) {
    object["p_text"] = f.significance;
  } else {
    object["p_text"] = nullptr;
    object["p_text_blank"] = std::string(reason);
  }
  // When F exists, a blank p is not explained by the note, so the reason is the general one.
  PutFigure(object, "p", f.p, s.F ? kNotFinite : reason);

  nlohmann::json groups = nlohmann::json::array();
  // Entry 0 of Group is not used; the groups keep the table's order, largest mean first.
  for (std::int16_t i = 1; i <= f.groups.NumberOfGroups; ++i) {
    const AnovaGroup& group = f.groups.Group[i];
    nlohmann::json entry = nlohmann::json::object();
    entry["label"] = Cp437TextToUtf8(TrimmedGroupLabel(data, g, group.GroupLabel));
    entry["n"] = group.GroupSize;
    PutFigure(entry, "mean", group.GroupMean, reason);
    PutFigure(entry, "std_dev", group.GroupStdDev, reason);
    PutFigure(entry, "std_err", group.GroupStdErr, reason);
    groups.push_back(entry);
  }
  object["groups"] = groups;

  nlohmann::json notes = nlohmann::json::array();
  for (const std::string& note : pageNotes)
    notes.push_back(Cp437TextToUtf8(note));
  object["notes"] = notes;
  return object;
}

}  // namespace

ReportResult AnalysisOfVarianceReport(const DataSet& data, const StatTables& tables, std::int16_t g,
                                      std::int16_t v, bool groupDetail, ReportParts parts) {
  const AnalysisOfVarianceFigures figures = AnalysisOfVarianceFiguresOf(data, tables, g, v);
  ReportResult result;
  if (!figures.refusal.empty()) {
    return RefusedReport("anova", figures.refusal);
  }
  // Made even when no printout is wanted, since the notes of the result and of the JSON come from
  // it.
  const Page page = AnovaPage(figures, groupDetail ? AnovaView::kGroupDetail : AnovaView::kSummary);
  if (parts.printout) result.printout = ScreenCopy(page);
  result.notes = page.notes;
  if (parts.figures) result.figures = FiguresJson(data, g, figures, page.notes);
  return result;
}

}  // namespace tabulor
