// The key-help lines of row 24, in their two colours, and the error notice of row 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/help_line.hpp"
#include "shell/messages.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"

namespace tabulor {
namespace {

TEST(HelpLineScreen, EachContextKeysHighlighted) {
  // Row n of this screen is row 24 as ShowHelpLine draws it for context n: key symbols in
  // highlight, their descriptions in normal colours.
  Screen lines;
  for (int context = 1; context <= 6; ++context) {
    testing::HeadlessProgram hp;
    ShowHelpLine(hp.session(), static_cast<HelpContext>(context));
    for (int col = 1; col <= kScreenColumns; ++col)
      lines.At(context, col) = hp.screen().At(24, col);
  }
  EXPECT_TRUE(testing::MatchesGolden("shell", "help_lines.txt", lines));
}

TEST(ErrorNoticeScreen, WaitsOnRowThree) {
  testing::HeadlessProgram hp;
  ShowHelpLine(hp.session(), HelpContext::ReportMenu);
  hp.session().PrintAt(3, 1, "an earlier message, longer than the notice that replaces it....");
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"", "<ret>"}, noted);
  ShowErrorNotice(hp.session(), kNoRecordsReason);
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_TRUE(testing::MatchesGolden("shell", "error_notice.txt", noted[0]));
  EXPECT_EQ(hp.Row(3), "");
  EXPECT_EQ(hp.Beeps(), 1);
}

}  // namespace
}  // namespace tabulor
