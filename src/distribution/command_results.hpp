#pragma once

#include "report/report_result.hpp"
#include "text/page.hpp"

namespace tabulor {

// A command entry's report: what Print sends for the page when parts asks for it, and the page's
// notes (row 3 shows the first at that Print); the caller adds the figures.
ReportResult PageReport(const Page& page, ReportParts parts);

}  // namespace tabulor
