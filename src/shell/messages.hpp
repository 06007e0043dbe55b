#pragma once

#include <string_view>

#include "shell/session.hpp"

namespace tabulor {

// The two forms of a refusal on the message row.

// Refuses an answer: blanks the row, beeps, and writes the text at (row, col). The caller asks
// its question again, so the text stays while the next answer is typed.
void ShowMessage(Session& session, int row, int col, std::string_view text);

// Why every analysis refuses an empty data set.
inline constexpr std::string_view kNoRecordsReason = "There are no records to analyze.";

// Refuses a command that cannot run: beeps, shows "Error -- " + reason + "  Press Return." on
// row 3, waits for a named key, and blanks row 3 again.
void ShowErrorNotice(Session& session, std::string_view reason);

}  // namespace tabulor
