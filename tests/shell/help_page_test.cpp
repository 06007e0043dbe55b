/*
 * Checks the help pages from three sides: the table of texts, the lookup that picks a topic, and
 * the display. The table must hold one page per topic, each within the size the screen allows. The
 * lookup goes from a field's prompt, or from a menu's row and items, to a topic, with General as
 * the answer where neither tells enough. The display must leave the console as it found it.
 */
#include "shell/help_page.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// Has to be the enumerator with the highest value, since the topics are walked from 0 up to it.
constexpr int kLastTopic = static_cast<int>(HelpTopic::CrosstabReport);

// Each page fits its rows and, with the manual page's indent, 80 columns; its characters are
// plain ASCII, which the screen and the manual page both show as they are.
TEST(HelpTexts, OnePageForEachTopicThatFitsItsRows) {
  std::map<int, int> pages;
  for (const HelpText& text : HelpTexts())
    ++pages[static_cast<int>(text.topic)];
  for (int topic = 0; topic <= kLastTopic; ++topic)
    EXPECT_EQ(pages[topic], 1) << "topic " << topic;
  // The subscript in the loop above enters a 0 for a topic without a page, so a larger size here
  // means a page whose topic lies outside 0 to kLastTopic.
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(kLastTopic + 1));

  for (const HelpText& text : HelpTexts()) {
    SCOPED_TRACE(std::string(text.title));
    EXPECT_FALSE(text.title.empty());
    EXPECT_LE(static_cast<int>(text.title.size()) + 6, kHelpLineWidth);
    // Stops the test on an empty body, because back() on the next line needs at least one
    // character.
    ASSERT_FALSE(text.body.empty());
    EXPECT_EQ(text.body.back(), '\n');
    const auto lines = HelpBodyLines(text);
    EXPECT_LE(static_cast<int>(lines.size()), kHelpLines);
    for (std::string_view line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), kHelpLineWidth) << line;
      // A byte above 127 fails whether char is signed or not: it is either negative or greater
      // than 126.
      for (char c : line)
        EXPECT_TRUE(c >= 32 && c <= 126) << line;
      EXPECT_FALSE(line.ends_with(' ')) << line;
    }
  }
}

TEST(HelpTopic, AFieldIsKnownByItsPrompt) {
  struct Case {
    const char* prompt;
    HelpTopic topic;
  };
  // Numbers and variable names inside a prompt vary, as in "Variable  1" and "Variable 12", and
  // must not change the topic.
  const Case cases[] = {
      {"Variable  1 width (1-10):", HelpTopic::VariableWidth},
      {"Variable 12 width (1-10):", HelpTopic::VariableWidth},
      {"Variable name:", HelpTopic::VariableName},
      {"Enter sort key 1:", HelpTopic::SortKey},
      {"AGE not a variable. Reenter sort key 2:", HelpTopic::SortKey},
      {"Rows below blank row 3 are not saved.  Quit anyway? (Y/N):", HelpTopic::RowsBelowBlank},
      {"Error -- No variables defined.  Press Return.", HelpTopic::Notice},
      {"For Independent (SEX) Group(x):", HelpTopic::GroupX},
      {"Group(y):", HelpTopic::GroupY},
      {"Variable:", HelpTopic::SingleVariable},
      {"Independent Variable:", HelpTopic::IndependentVariable},
      {"Independent Variable(x):", HelpTopic::CorrelationX},
      {"Variable X:", HelpTopic::CrosstabX},
      {"variable:", HelpTopic::General},  // the whole prompt, as the program writes it
      {"HEIGHT:", HelpTopic::General},    // the prediction field names its page itself
      {"", HelpTopic::General},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    EXPECT_EQ(HelpTopicOfField(c.prompt), c.topic);
  }
}

TEST(HelpTopic, AMenuIsKnownByItsRowAndItems) {
  struct Case {
    int row;
    const char* items;
    HelpTopic topic;
  };
  // Row 1 decides by itself, whatever the items; on row 2 the items tell the menus apart.
  const Case cases[] = {
      {1, "Define Edit Save Load Sort Analyze Print Quit", HelpTopic::MainMenu},
      {1, "anything on row 1", HelpTopic::MainMenu},
      {2, "Create Modify", HelpTopic::CreateModifyMenu},
      {3, "Retry Abort", HelpTopic::PrinterQuestion},
      {2, "Detail OneToAll AllToAll", HelpTopic::DisplayMenu},
      {2, "Menu GroupDetail Summary Print", HelpTopic::AnovaReport},
      // Five reports share this bar: each of them names its page.
      {2, "Menu Print", HelpTopic::General},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    EXPECT_EQ(HelpTopicOfMenu(c.row, c.items), c.topic);
  }
}

TEST(ShowHelpPage, GivesBackTheCursorAndTheColoursOfTheNextWrite) {
  HeadlessProgram hp;
  hp.session().PrintAt(2, 1, "Variable name:");
  hp.session().Highlight();
  hp.session().PrintAt(2, 16, "AB");
  const Console before = hp.session().console;
  // Queued beforehand because the page waits for a key; KeysLeft() at 0 further down shows that it
  // was consumed.
  hp.Type("Q");
  ShowHelpPage(hp.session(), HelpTopic::VariableName);
  EXPECT_TRUE(hp.session().console == before);
  // "AB" fills columns 16 and 17, so the cursor stands at 18; the foreground is still BackColour
  // because Highlight() was in force before the page.
  EXPECT_EQ(hp.session().console.CursorColumn(), 18);
  EXPECT_EQ(hp.session().console.Foreground(), BackColour);
  EXPECT_EQ(hp.terminal.KeysLeft(), 0u);
  // What the terminal showed while it waited was the page.
  EXPECT_EQ(testing::RowsUtf8(hp.terminal.Shown(), 2, 2), "  Help: the name of a variable\n");
}

}  // namespace
}  // namespace tabulor
