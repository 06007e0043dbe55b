#pragma once

#include "shell/session.hpp"
#include "text/page.hpp"

namespace tabulor {

// Print's copy of the page (ScreenCopy), with "Printing..." on row 3 while it prints and the
// Retry/Abort question when the printer is not ready; every line and the end of the job test it.
void PrintPage(Session& session, const Page& page);

// The same for screen rows firstRow to lastRow as the console shows them.
void PrintScreen(Session& session, int firstRow, int lastRow);

}  // namespace tabulor
