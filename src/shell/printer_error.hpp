#pragma once

#include <string>

#include "shell/session.hpp"

namespace tabulor {

// Asks "Retry" or "Abort" after a printer failure; returns the answer.
std::string PrinterError(Session& session);

}  // namespace tabulor
