#include <optional>
#include <string>
#include <vector>

#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_detail_page.hpp"
#include "correlation/correlation_figures_json.hpp"
#include "correlation/correlation_list_building.hpp"
#include "correlation/correlation_list_pages.hpp"
#include "correlation/correlation_method.hpp"
#include "correlation/correlation_reasons.hpp"
#include "correlation/correlation_reports.hpp"
#include "text/number_text.hpp"

namespace tabulor {

namespace {

// Row 3 at each Print, a note said again at once kept once.
void AddNotes(std::vector<std::string>& notes, const Page& page) {
  if (page.notes.empty()) return;
  if (notes.empty() || notes.back() != page.notes.front()) notes.push_back(page.notes.front());
}

void Append(Printout& printout, const Printout& more) {
  printout.insert(printout.end(), more.begin(), more.end());
}

}  // namespace

ReportResult CorrelationDetailReport(const DataSet& data, const StatTables& tables, std::int16_t x,
                                     std::int16_t y, std::string_view method,
                                     const std::vector<std::string>& predictions) {
  ReportResult result;
  const CorrelationDetailFigures figures =
      CorrelationDetailFiguresOf(data, tables, x, y, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("correlation", figures.refusal);
  if (!predictions.empty() && !figures.detail.lineShown)
    return RefusedReport("correlation", std::string(kNoLineToPredictReason));
  std::vector<Prediction> predicted;
  for (const std::string& typed : predictions) {
    predicted.push_back(PredictY(figures.detail, TextToNumber(typed)));
    const Page page = CorrelationDetailPage(figures, predicted.back());
    Append(result.printout, ScreenCopy(page));
    AddNotes(result.notes, page);
  }
  if (predictions.empty()) {
    const Page page = CorrelationDetailPage(figures, std::nullopt);
    result.printout = ScreenCopy(page);
    AddNotes(result.notes, page);
  }
  result.figures = CorrelationDetailJson(figures, predicted, result.notes);
  return result;
}

ReportResult CorrelationOneToAllReport(const DataSet& data, std::int16_t x,
                                       std::string_view method) {
  ReportResult result;
  const CorrelationListFigures figures = OneToAllFiguresOf(data, x, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("one_to_all", figures.refusal);
  result.printout = OneToAllPrintout(figures);
  AddNotes(result.notes, OneToAllPage(figures, 0));
  result.figures = OneToAllJson(figures, result.notes);
  return result;
}

ReportResult CorrelationAllToAllReport(const DataSet& data, std::string_view method) {
  ReportResult result;
  const CorrelationListFigures figures = AllToAllFiguresOf(data, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("all_to_all", figures.refusal);
  result.printout = AllToAllPrintout(figures);
  AddNotes(result.notes, AllToAllPage(figures, 0));
  result.figures = AllToAllJson(figures, result.notes);
  return result;
}

}  // namespace tabulor
