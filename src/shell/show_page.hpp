#pragma once

#include "shell/session.hpp"
#include "text/page.hpp"

namespace tabulor {

// Clears rows 2 to 23 and shows the page on rows 4 to 23 in the normal colours, with its first
// note on row 3.
void ShowPage(Session& session, const Page& page);

}  // namespace tabulor
