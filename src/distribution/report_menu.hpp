#pragma once

#include "shell/help_topic.hpp"
#include "shell/session.hpp"
#include "text/page.hpp"

namespace tabulor {

// The distribution reports' menu "Menu Print" on row 2, first item highlighted each time it is
// shown; Print prints the page. Returns when the user leaves the report. The page's note (why
// figures are blank) stays on row 3 after a printout, which clears that row. F1 shows the
// report's help page.
void DistributionReportMenu(Session& session, const Page& page, HelpTopic help);

}  // namespace tabulor
