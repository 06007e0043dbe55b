#pragma once

#include <string_view>

#include "shell/session.hpp"

namespace tabulor {

// Refuses a command that cannot run: beeps, shows "Error -- " + reason + "  Press Return." on
// row 3, waits for a named key, and blanks row 3 again.
void ShowErrorNotice(Session& session, std::string_view reason);

}  // namespace tabulor
