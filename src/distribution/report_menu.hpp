#pragma once

#include "shell/session.hpp"

namespace tabulor {

// The distribution reports' menu "Menu Print" on row 2, first item highlighted each time it is
// shown; returns when the user leaves the report.
void DistributionReportMenu(Session& session);

}  // namespace tabulor
