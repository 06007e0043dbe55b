/*
 * Prints a page or a range of screen rows as one job on LPT1:, both through PrintCopy, which keeps
 * row 3 for its progress text and blanks it at the end.
 */
#include "shell/print_screen.hpp"

#include <string>
#include <vector>

#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"
#include "text/printout.hpp"

namespace tabulor {

namespace {

void PrintCopy(Session& session, const Printout& printout) {
  // Runs before every attempt, because the Retry/Abort question leaves row 3 blank.
  auto showPrinting = [&session] {
    ClearLine(session, 3);
    ShowTextLine(session, 3, 1, "Printing...");
  };
  PrintWithRetry(
      session, "LPT1:",
      [&](PrinterChannel& channel) {
        // Every row of the page is a test of the printer, and so is the end of the job.
        for (std::size_t i = 0; i < printout.size(); ++i) {
          channel.WriteLine(printout[i].text);
          // ErrorFlag stays set once a write fails, so a failure in the first three lines is
          // noticed at i = 3.
          const bool pageRow = i >= 3 && i + 1 < printout.size();
          if (pageRow && session.ErrorFlag) return false;
        }
        return channel.CloseReady();
      },
      showPrinting);
  ClearLine(session, 3);
}

}  // namespace

void PrintPage(Session& session, const Page& page) {
  PrintCopy(session, ScreenCopy(page));
}

void PrintScreen(Session& session, int firstRow, int lastRow) {
  // The rows are copied before PrintCopy writes on row 3, so the printout shows that row as it
  // was.
  std::vector<std::string> rows;
  for (int row = firstRow; row <= lastRow; ++row)
    rows.push_back(session.console.screen().RowText(row));
  PrintCopy(session, ScreenCopy(rows));
}

}  // namespace tabulor
