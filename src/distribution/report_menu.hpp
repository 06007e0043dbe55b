#pragma once

#include <string_view>

#include "shell/session.hpp"

namespace tabulor {

// The distribution reports' menu "Menu Print" on row 2, first item highlighted each time it is
// shown; returns when the user leaves the report. The note (why figures are blank) stays on
// row 3 after a printout, which clears that row.
void DistributionReportMenu(Session& session, std::string_view note);

}  // namespace tabulor
