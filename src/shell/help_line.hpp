#pragma once

#include "shell/session.hpp"

namespace tabulor {

// The key-help line on row 24 for contexts 1 to 6; any other context only blanks the row.
void ShowHelpLine(Session& session, int context);

}  // namespace tabulor
