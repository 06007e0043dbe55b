#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "report/report_result.hpp"
#include "text/page.hpp"

namespace tabulor {

// A command entry's report: what Print sends for the page, the note row 3 shows at that Print,
// and the figures.
ReportResult PageReport(const Page& page, nlohmann::json figures);

}  // namespace tabulor
