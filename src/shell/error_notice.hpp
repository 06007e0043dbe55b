#pragma once

#include <string_view>

#include "shell/session.hpp"

namespace tabulor {

// Why every analysis refuses an empty data set.
inline constexpr std::string_view kNoRecordsReason = "There are no records to analyze.";

// Refuses a command that cannot run: beeps, shows "Error -- " + reason + "  Press Return." on
// row 3, waits for a named key, and blanks row 3 again.
void ShowErrorNotice(Session& session, std::string_view reason);

}  // namespace tabulor
