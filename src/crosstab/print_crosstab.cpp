/*
 * Sends a finished printout to LPT1 line by line inside PrintWithRetry, whose callback tells by
 * its result whether the job went through.
 */
#include "crosstab/crosstab_reports.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

// The printout must hold at least one line, because its front is read first.
void PrintCrosstab(Session& session, const Printout& printout) {
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    // Only the first line tells a printer that is not ready.
    printer.WriteLine(printout.front().text);
    if (session.ErrorFlag) return false;
    ShowTextLine(session, 3, 1, "Printing...");
    for (std::size_t i = 1; i < printout.size(); ++i) {
      printer.SetWidth(printout[i].width);
      printer.WriteLine(printout[i].text);
    }
    printer.SetWidth(80);
    printer.Close();
    return true;
  });
  ClearLine(session, 3);
}

}  // namespace tabulor
