/*
 * Turns a finished page into a report, its notes included even without a printout.
 */
#include "distribution/command_results.hpp"

namespace tabulor {

ReportResult PageReport(const Page& page, ReportParts parts) {
  ReportResult result;
  if (parts.printout) result.printout = ScreenCopy(page);
  result.notes = page.notes;
  return result;
}

}  // namespace tabulor
