/*
 * Gives the single distribution either on the screen with its menu or as a result for a caller
 * without a session. Both ways compute the figures first and stop at a refusal, because the page
 * may be built only from figures that are not refused.
 */
#include "distribution/command_results.hpp"
#include "distribution/distribution_json.hpp"
#include "distribution/distribution_reports.hpp"
#include "distribution/report_menu.hpp"
#include "distribution/single_figures.hpp"
#include "distribution/single_page.hpp"
#include "shell/busy_box.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"

namespace tabulor {

void SingleDistribution(Session& session, const DataSet& data, std::int16_t v) {
  BusyBox busy(session);
  const SingleFigures f = SingleDistributionFigures(data, v);
  if (!f.refusal.empty()) {
    busy.Remove();
    ShowErrorNotice(session, f.refusal);
    return;
  }
  const Page page = SingleDistributionPage(f);
  ShowPage(session, page);
  DistributionReportMenu(session, page, HelpTopic::SingleReport);
  // Row 3 may still hold the note shown after a printout.
  ClearLine(session, 3);
}

ReportResult SingleDistributionReport(const DataSet& data, std::int16_t v, ReportParts parts) {
  const SingleFigures f = SingleDistributionFigures(data, v);
  if (!f.refusal.empty()) return RefusedReport("single", f.refusal);
  const Page page = SingleDistributionPage(f);
  ReportResult result = PageReport(page, parts);
  // The data get the notes of the page, so both give the same reasons for blank figures.
  if (parts.figures) result.figures = SingleFiguresJson(f, page.notes);
  return result;
}

}  // namespace tabulor
