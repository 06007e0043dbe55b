/*
 * Finds the help page of a topic, cuts its body into lines and shows it over the current screen
 * until a key is pressed. ShowHelpPage saves the console before it touches anything and puts it
 * back at the end, so the caller has nothing to redraw. The lines are views into the page texts,
 * with no copies in between.
 */
#include "shell/help_page.hpp"

#include <cassert>

#include "shell/screen_routines.hpp"

namespace tabulor {

// Searches from the front, so the first entry counts if a topic stands twice. The reference points
// into the table behind HelpTexts and not into a copy.
const HelpText& HelpTextOf(HelpTopic topic) {
  for (const HelpText& text : HelpTexts()) {
    if (text.topic == topic) return text;
  }
  // Stops a debug build when a topic was added without a page. With NDEBUG defined the assert is
  // gone and the first page of the table is shown instead.
  assert(false && "every topic has a page");
  return HelpTexts().front();
}

// The line feed ends a line and does not start another: \"a\\n\\nb\\n\" gives \"a\", an empty line
// and \"b\", with nothing after it. The views point into the body text and are valid as long as it
// is.
std::vector<std::string_view> HelpBodyLines(const HelpText& text) {
  std::vector<std::string_view> lines;
  std::string_view rest = text.body;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    // A last line without a line feed has been taken whole by substr. Going on would be an endless
    // loop, because npos + 1 wraps to 0 and remove_prefix would take nothing away.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

void ShowHelpPage(Session& session, HelpTopic topic) {
  // A copy and not a reference: everything below draws into session.console, and the assignment at
  // the end needs the state from before.
  const Console before = session.console;
  const HelpText& text = HelpTextOf(topic);
  session.Normal();
  ClearLines(session, kHelpTitleRow, kHelpReturnRow);
  session.PrintAt(kHelpTitleRow, kHelpColumn, "Help: " + std::string(text.title));
  // Lines go down from row 4 without a check against the return row. A body of 19 lines ends on
  // row 22; a 20th would land on row 23, where the return text is printed next.
  int row = kHelpFirstBodyRow;
  for (std::string_view line : HelpBodyLines(text))
    session.PrintAt(row++, kHelpColumn, line);
  session.PrintAt(kHelpReturnRow, kHelpColumn, kHelpReturnText);
  session.WaitKey();
  session.console = before;
}

}  // namespace tabulor
