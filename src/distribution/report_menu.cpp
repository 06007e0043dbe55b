/*
 * Runs the menu of a report page: it prints as often as asked and returns on Escape or the choice
 * "Menu".
 */
#include "distribution/report_menu.hpp"

#include <cstdint>

#include "shell/menu_bar.hpp"
#include "shell/print_screen.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

void DistributionReportMenu(Session& session, const Page& page, HelpTopic help) {
  for (;;) {
    std::int16_t index = 1;
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Print", index, help);
    if (answer.keyName == Key::Escape) return;
    // Any key but Return and Escape just shows the menu again.
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") {
      PrintPage(session, page);
      if (!page.notes.empty()) ShowTextLine(session, 3, 1, page.notes.front());
    }
  }
}

}  // namespace tabulor
