#pragma once

#include "shell/session.hpp"

namespace tabulor {

// Copies screen rows firstRow to lastRow (columns 1 to 77) to the printer, box lines translated.
void PrintScreen(Session& session, int firstRow, int lastRow);

}  // namespace tabulor
