/*
 * Drives MenuBar with scripted keys in a headless program and checks what it hands back: the name
 * of the key that ended it, the chosen text, and the index it moves through its reference
 * parameter. In these tests Return is the one key that can yield a choice; the other ending keys
 * leave it empty. Further tests look at the colours drawn and the help text on row 24.
 */
#include "shell/menu_bar.hpp"

#include <gtest/gtest.h>

#include "shell/help_line.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// Single blanks separate the items, which count from 1: Define is 1, Save 3, Sort 5 and Quit 8.
constexpr std::string_view kMainMenu = "Define Edit Save Load Sort Analyze Print Quit";

struct MenuRun {
  MenuAnswer answer;
  std::int16_t index;
};

// The index is a local copy that MenuBar changes in place, so the value returned is where the
// highlight ended.
MenuRun RunMenu(HeadlessProgram& hp, std::string_view script, std::int16_t index = 1, int row = 1) {
  hp.Type(script);
  MenuAnswer answer = MenuBar(hp.session(), row, 1, kMainMenu, index);
  return {answer, index};
}

TEST(MenuBar, LettersOnlyMoveTheHighlightAndWrapAround) {
  struct Case {
    std::string script;
    std::int16_t start;
    std::int16_t index;
  };
  const Case cases[] = {
      {"s<esc>", 1, 3},        // Define -> Save
      {"ss<esc>", 1, 5},       // -> Sort
      {"sss<esc>", 1, 3},      // -> Save again
      {"S<esc>", 1, 3},        // upper and lower case alike
      {"x<esc>", 1, 1},        // no item begins with X
      {"q<esc>", 8, 8},        // only the highlighted item begins with Q
      {"d<esc>", 3, 1},        // search wraps to the first item
      {"<left><esc>", 1, 8},   // Left on the first goes to the last
      {"<right><esc>", 8, 1},  // Right on the last goes to the first
      {"<right><right><left><esc>", 1, 2},
      {"<f1>5<esc>", 4, 4},  // unnamed keys change nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    MenuRun run = RunMenu(hp, c.script, c.start);
    EXPECT_EQ(run.index, c.index);
    EXPECT_EQ(KeyNameText(run.answer.keyName), "Escape");
    EXPECT_EQ(run.answer.choice, "");
    // No key may be left over: the keys before Escape were consumed without ending the bar.
    EXPECT_EQ(hp.terminal.KeysLeft(), 0u);
  }
}

TEST(MenuBar, NamedKeysEndTheBarWithTheirName) {
  struct Case {
    std::string script;
    std::string keyName;
  };
  const Case cases[] = {
      {"<up>", "UpArrow"},      {"<down>", "DownArrow"},  {"<pgup>", "PageUp"},
      {"<pgdn>", "PageDown"},   {"<home>", "Home"},       {"<end>", "End"},
      {"<ins>", "Insert"},      {"<del>", "Delete"},      {"<bs>", "AltUpArrow"},
      {"<#2>", "AltDownArrow"}, {"<#4>", "AltLeftArrow"}, {"<#6>", "AltRightArrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    MenuRun run = RunMenu(hp, c.script, 2);
    EXPECT_EQ(KeyNameText(run.answer.keyName), c.keyName);
    EXPECT_EQ(run.answer.choice, "");
    EXPECT_EQ(run.index, 2);
  }
}

TEST(MenuBar, ReturnSelectsTheHighlightedItem) {
  HeadlessProgram hp;
  // From Define, a moves to Analyze (6), Right to Print (7), and Return takes it.
  MenuRun run = RunMenu(hp, "a<right><ret>");
  EXPECT_EQ(KeyNameText(run.answer.keyName), "Return");
  EXPECT_EQ(run.answer.choice, "Print");
  EXPECT_EQ(run.index, 7);
}

TEST(MenuBar, DrawsAllTwentySlotsWithTheHighlight) {
  HeadlessProgram hp;
  RunMenu(hp, "<right><esc>");
  const Screen& screen = hp.screen();
  // 37 letters of items plus 20 blanks: 57 columns written, the 58th is untouched.
  EXPECT_EQ(testing::RowTrimmed(screen, 1), "Define Edit Save Load Sort Analyze Print Quit");
  EXPECT_TRUE(testing::HasColours(screen, 1, 1, 7, ForeColour, BackColour));
  // Define and a blank fill columns 1 to 7, so Edit covers 8 to 11; the swapped colours must not
  // spill onto the blanks beside it.
  EXPECT_TRUE(testing::HasColours(screen, 1, 8, 11, BackColour, ForeColour));  // Edit
  EXPECT_TRUE(testing::HasColours(screen, 1, 12, 57, ForeColour, BackColour));
  EXPECT_EQ(hp.session().console.Foreground(), ForeColour);
}

TEST(MenuBar, HelpLineFollowsRowAndCurrentReport) {
  struct Case {
    int row;
    ReportShown report;
    int context;
  };
  const Case cases[] = {
      {1, ReportShown::None, 1},
      {1, ReportShown::Crosstab, 1},
      {2, ReportShown::None, 4},
      {2, ReportShown::Crosstab, 5},
      {2, ReportShown::CorrelationOneToAll, 6},
      {2, ReportShown::CorrelationAllToAll, 6},
      {3, ReportShown::None, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.report));
    HeadlessProgram hp;
    hp.session().CurrentReport = c.report;
    RunMenu(hp, "<esc>", 1, c.row);
    // The expected text comes from ShowHelpLine in a second program, so rewording a help line does
    // not break this test; only the choice of context is checked.
    HeadlessProgram expected;
    ShowHelpLine(expected.session(), static_cast<HelpContext>(c.context));
    EXPECT_EQ(hp.screen().RowText(24), expected.screen().RowText(24));
  }
}

TEST(MenuBar, EmptyItemTakesASlotAndGivesAnEmptyChoice) {
  HeadlessProgram hp;
  std::int16_t index = 1;
  hp.Type("<right><ret>");
  // Two blanks in a row enclose an empty item, so One is 1, the empty one 2 and Three 3.
  MenuAnswer answer = MenuBar(hp.session(), 2, 1, "One  Three", index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(KeyNameText(answer.keyName), "Return");
  EXPECT_EQ(answer.choice, "");
  // From index 2, left by the first call, Left goes to 1 and Left again wraps to 3.
  hp.Type("<left><left><ret>");
  answer = MenuBar(hp.session(), 2, 1, "One  Three", index);
  EXPECT_EQ(answer.choice, "Three");  // the empty slot counts in the wrap-around
}

}  // namespace
}  // namespace tabulor
