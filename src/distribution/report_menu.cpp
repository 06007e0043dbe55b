#include <cstdint>

#include "distribution/report_menu.hpp"
#include "shell/menu_bar.hpp"
#include "shell/print_screen.hpp"

namespace tabulor {

void DistributionReportMenu(Session& session) {
  for (;;) {
    std::int16_t index = 1;
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Print", index);
    if (answer.keyName == Key::Escape) return;
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") PrintScreen(session, 4, 23);
  }
}

}  // namespace tabulor
