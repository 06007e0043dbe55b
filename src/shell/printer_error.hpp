#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/printer_channel.hpp"
#include "shell/session.hpp"

namespace tabulor {

// Asks "Retry" or "Abort" after a printer failure; returns the answer.
std::string PrinterError(Session& session);

// Runs one print job on device with the Retry/Abort question. Each attempt opens the device
// afresh (a job opened while the printer was not ready stays not ready), clears ErrorFlag and
// runs job on the new channel. job returns false where it tests ErrorFlag and finds the printer
// not ready: PrinterError is asked, Retry runs job again from its start, Abort closes the
// channel. A job that tests nothing just returns true. Returns whether the job ran to its end;
// ErrorFlag is false after an Abort. beforeOpen, when given, runs before each opening, so that
// what it writes on the screen is shown while the device is opened.
bool PrintWithRetry(Session& session, std::string_view device,
                    const std::function<bool(PrinterChannel&)>& job,
                    const std::function<void()>& beforeOpen = {});

}  // namespace tabulor
