/*
 * Gives the paired distribution in two forms, on the screen with a menu or as a returned report.
 * Both compute the figures first, and a refusal found there ends either path before a page is
 * built. Both then build the page from those figures, so screen and report agree.
 */
#include "distribution/command_results.hpp"
#include "distribution/distribution_json.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/paired_figures.hpp"
#include "distribution/paired_page.hpp"
#include "distribution/report_menu.hpp"
#include "shell/busy_box.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"

namespace tabulor {

void PairedDistribution(Session& session, const DataSet& data, const StatTables& tables,
                        std::int16_t g, std::int16_t v, std::string_view xValue,
                        std::string_view yValue) {
  BusyBox busy(session);
  const PairedFigures f = PairedDistributionFigures(data, tables, g, v, xValue, yValue);
  if (!f.refusal.empty()) {
    // The notice waits for a key, so the busy box has to be gone before it appears.
    busy.Remove();
    ShowErrorNotice(session, f.refusal);
    return;
  }
  const Page page = PairedDistributionPage(f);
  ShowPage(session, page);
  DistributionReportMenu(session, page, HelpTopic::PairedReport);
  ClearLine(session, 3);
}

ReportResult PairedDistributionReport(const DataSet& data, const StatTables& tables, std::int16_t g,
                                      std::int16_t v, std::string_view xValue,
                                      std::string_view yValue, ReportParts parts) {
  const PairedFigures f = PairedDistributionFigures(data, tables, g, v, xValue, yValue);
  if (!f.refusal.empty()) return RefusedReport("paired", f.refusal);
  const Page page = PairedDistributionPage(f);
  ReportResult result = PageReport(page, parts);
  // The JSON is built only on request and takes its notes from the page, as the report does.
  if (parts.figures) result.figures = PairedFiguresJson(f, page.notes);
  return result;
}

}  // namespace tabulor
