#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/help_topic.hpp"
#include "shell/session.hpp"

namespace tabulor {

// The text of one help page, written once: the screen shows it and the manual page carries it.
struct HelpText {
  HelpTopic topic;
  std::string_view title;
  // Lines of at most kHelpLineWidth characters, each ended by a line feed.
  std::string_view body;
};

// The page: the title on row 2, up to kHelpLines lines of body from row 4, and on row 23 how to
// return. Body lines are narrow enough for the manual page as well.
inline constexpr int kHelpTitleRow = 2;
inline constexpr int kHelpFirstBodyRow = 4;
inline constexpr int kHelpLines = 19;
inline constexpr int kHelpReturnRow = 23;
inline constexpr int kHelpColumn = 3;
inline constexpr int kHelpLineWidth = 73;
inline constexpr std::string_view kHelpReturnText = "Any key returns to where you were.";

// Every page, in the order of the manual page; one for each topic.
std::span<const HelpText> HelpTexts();
const HelpText& HelpTextOf(HelpTopic topic);
std::vector<std::string_view> HelpBodyLines(const HelpText& text);

// Shows the page of the topic on rows 2 to 23 until a key is pressed, and then gives back the
// screen, the cursor and the colours exactly as they were. The key is used up.
void ShowHelpPage(Session& session, HelpTopic topic);

}  // namespace tabulor
