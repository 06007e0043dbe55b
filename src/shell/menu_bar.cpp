/*
 * Runs a one-row menu: the item string is split into numbered slots, then a loop draws them, waits
 * for a key and either moves the highlight or ends with an answer. The caller's index is the
 * highlight itself, changed in place. Help and first letters are handled before the arrows and
 * lead back to the drawing step.
 */
#include "shell/menu_bar.hpp"

#include <array>

#include "shell/help_line.hpp"
#include "shell/help_page.hpp"
#include "shell/key_name.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::int16_t kSlots = 20;

HelpContext ContextOfMenu(const Session& session, int row) {
  // Row 1 is tested first, so the main menu keeps its help line whatever report is current.
  if (row == 1) return HelpContext::MainMenu;
  if (session.CurrentReport == ReportShown::Crosstab) return HelpContext::CrosstabScroll;
  if (session.CurrentReport == ReportShown::CorrelationOneToAll ||
      session.CurrentReport == ReportShown::CorrelationAllToAll)
    return HelpContext::ListScroll;
  return HelpContext::ReportMenu;
}

}  // namespace

MenuAnswer MenuBar(Session& session, int row, int col, std::string_view items, std::int16_t& index,
                   std::optional<HelpTopic> help) {
  ShowHelpLine(session, ContextOfMenu(session, row));

  std::array<std::string, kSlots + 1> slot;
  std::int16_t count = 1;
  for (char c : items) {
    if (c == ' ') {
      // Blanks do not advance past slot 20, which keeps count inside the array; two blanks in a
      // row leave an empty slot.
      if (count < kSlots) ++count;
    } else {
      slot[count] += c;
    }
  }

  MenuAnswer answer;
  for (;;) {
    session.Locate(row, col);
    // Empty slots are drawn too, each as one blank: "Retry Abort" fills 12 columns and 18 more
    // blanks follow.
    for (std::int16_t i = 1; i <= kSlots; ++i) {
      if (i == index) {
        session.Highlight();
      } else {
        session.Normal();
      }
      session.Print(slot[i]);
      session.Normal();
      session.Print(" ");
    }

    std::string key = session.WaitKey();
    Key name = KeyName(key);
    if (name == Key::Help) {
      ShowHelpPage(session, help.value_or(HelpTopicOfMenu(row, items)));
      continue;
    }

    // A letter only moves the highlight: first the items after it, then from the first item on.
    std::string letter = UpperCase(key);
    std::int16_t match = 0;
    for (std::int16_t i = static_cast<std::int16_t>(index + 1); i <= count && match == 0; ++i) {
      if (!slot[i].empty() && UpperCase(slot[i].substr(0, 1)) == letter) match = i;
    }
    // Wraps round up to the current item: with "Retry Abort Read" and index 1, R moves to 3, and R
    // again back to 1.
    for (std::int16_t i = 1; i <= index && i <= count && match == 0; ++i) {
      if (!slot[i].empty() && UpperCase(slot[i].substr(0, 1)) == letter) match = i;
    }
    if (match != 0) {
      index = match;
      continue;
    }

    if (name == Key::LeftArrow) {
      index = index <= 1 ? count : static_cast<std::int16_t>(index - 1);
    } else if (name == Key::RightArrow) {
      index = index >= count ? 1 : static_cast<std::int16_t>(index + 1);
    } else if (name != Key::None && name != Key::Undo && name != Key::Redo) {
      // Other named keys, such as Escape or PageDown, end the bar with choice left empty.
      if (name == Key::Return && index >= 1 && index <= count) answer.choice = slot[index];
      answer.keyName = name;
      break;
    }
  }
  session.Normal();
  return answer;
}

}  // namespace tabulor
