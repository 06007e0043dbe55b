/*
 * Produces the three correlation reports without a screen, as a printout, notes and figures in one
 * result. Each report works out its figures first and returns a refusal before anything is laid
 * out. The notes start with what the records left out, then AddNotes adds those of the pages. The
 * JSON figures are made last because they take the finished notes.
 */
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

// The notes of a page printed: its notes after the first recordNotes, which tell what the
// records left out and are the same on every page, each time it changes (a note said again at
// once kept once).
void AddNotes(std::vector<std::string>& notes, const Page& page, std::size_t recordNotes) {
  for (std::size_t i = recordNotes; i < page.notes.size(); ++i) {
    // The size test keeps the first page note even if it equals the last record note. After that
    // just neighbours are compared: page notes A, A, B, A are kept as A, B, A.
    if (notes.size() <= recordNotes || notes.back() != page.notes[i])
      notes.push_back(page.notes[i]);
  }
}

void Append(Printout& printout, const Printout& more) {
  printout.insert(printout.end(), more.begin(), more.end());
}

}  // namespace

ReportResult CorrelationDetailReport(const DataSet& data, const StatTables& tables, std::int16_t x,
                                     std::int16_t y, std::string_view method,
                                     const std::vector<std::string>& predictions,
                                     ReportParts parts) {
  ReportResult result;
  const CorrelationDetailFigures figures =
      CorrelationDetailFiguresOf(data, tables, x, y, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("correlation", figures.refusal);
  // One check refuses the whole report, before any page is made, since no prediction can work
  // without a line.
  if (!predictions.empty() && !figures.detail.lineShown)
    return RefusedReport("correlation", std::string(kNoLineToPredictReason));
  result.notes = figures.leftOut.notes;
  const std::size_t recordNotes = figures.leftOut.notes.size();
  std::vector<Prediction> predicted;
  for (const std::string& typed : predictions) {
    // Kept in the order typed: the page takes the newest one and the JSON takes them all.
    predicted.push_back(PredictY(figures.detail, TextToNumber(typed)));
    const Page page = CorrelationDetailPage(figures, predicted.back());
    if (parts.printout) Append(result.printout, ScreenCopy(page));
    // Runs even when no printout is asked for, so the notes don't depend on parts.
    AddNotes(result.notes, page, recordNotes);
  }
  // The loop above made no page in this case, so the plain page supplies the text and the notes.
  if (predictions.empty()) {
    const Page page = CorrelationDetailPage(figures, std::nullopt);
    if (parts.printout) result.printout = ScreenCopy(page);
    AddNotes(result.notes, page, recordNotes);
  }
  if (parts.figures) result.figures = CorrelationDetailJson(figures, predicted, result.notes);
  return result;
}

ReportResult CorrelationOneToAllReport(const DataSet& data, std::int16_t x, std::string_view method,
                                       ReportParts parts) {
  ReportResult result;
  const CorrelationListFigures figures = OneToAllFiguresOf(data, x, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("one_to_all", figures.refusal);
  if (parts.printout) result.printout = OneToAllPrintout(figures);
  result.notes = figures.leftOut.notes;
  // Page 0 is enough, as every page of a list carries the same notes. At this point result.notes
  // holds just the record notes, so its size is the number to skip and they aren't added twice.
  AddNotes(result.notes, OneToAllPage(figures, 0), result.notes.size());
  if (parts.figures) result.figures = OneToAllJson(figures, result.notes);
  return result;
}

ReportResult CorrelationAllToAllReport(const DataSet& data, std::string_view method,
                                       ReportParts parts) {
  ReportResult result;
  const CorrelationListFigures figures = AllToAllFiguresOf(data, IsPearson(method));
  if (!figures.refusal.empty()) return RefusedReport("all_to_all", figures.refusal);
  if (parts.printout) result.printout = AllToAllPrintout(figures);
  result.notes = figures.leftOut.notes;
  // The record notes are skipped by count here too, leaving the list's own note, if it has one, to
  // be added.
  AddNotes(result.notes, AllToAllPage(figures, 0), result.notes.size());
  if (parts.figures) result.figures = AllToAllJson(figures, result.notes);
  return result;
}

}  // namespace tabulor
