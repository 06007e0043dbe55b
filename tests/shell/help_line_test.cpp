/*
 * Draws the key-help line on a headless screen and reads row 24 back. Context numbers 1 to 7 are
 * checked for their text and for blanks behind it, then one context for the column where highlight
 * gives way to normal colours.
 */
#include "shell/help_line.hpp"

#include <gtest/gtest.h>

#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

TEST(ShowHelpLine, WritesEachContextAsTabled) {
  struct Case {
    int context;
    std::string text;  // as the terminal shows it
    // Counted in screen columns: an arrow is several bytes in the UTF-8 text above but one column
    // in RowText, so text.size() would be too large.
    std::size_t length;
  };
  const Case cases[] = {
      {1, "←─→─1st Letter─change ◄─┘─select", 32},
      {2, "Esc─stepback", 12},
      {3, "↑─↓─→─←─PgUp─PgDn─change cell/page Home─top End─bottom Del─Ins─line Esc─Menu", 77},
      {4, "←─→─1st Letter─change ◄─┘─select Esc─stepback", 45},
      {5, "←─→─1st Letter─change ◄─┘─select Alt/↑─↓─→─←─scroll Esc─stepback", 65},
      {6, "←─→─1st Letter─change ◄─┘─select PgUp─PgDn─scroll Esc─stepback", 63},
      {7, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    HeadlessProgram hp;
    // These 26 characters reach past the 12 columns of context 2 and the empty line of context 7,
    // so leftovers would show.
    hp.session().PrintAt(24, 1, "stale text on the help row");
    ShowHelpLine(hp.session(), static_cast<HelpContext>(c.context));
    EXPECT_EQ(hp.Row(24), c.text);
    std::string raw = hp.screen().RowText(24);
    // Trailing blanks of contexts 3, 5 and 6 belong to the line.
    EXPECT_EQ(raw.substr(c.length).find_first_not_of(' '), std::string::npos);
  }
}

TEST(ShowHelpLine, KeysHighlightedAndDescriptionsNormal) {
  HeadlessProgram hp;
  ShowHelpLine(hp.session(), HelpContext::StepBack);
  EXPECT_TRUE(testing::HasColours(hp.screen(), 24, 1, 3, BackColour, ForeColour));
  EXPECT_TRUE(testing::HasColours(hp.screen(), 24, 4, 80, ForeColour, BackColour));
}

}  // namespace
}  // namespace tabulor
