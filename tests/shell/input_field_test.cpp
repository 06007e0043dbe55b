#include "shell/input_field.hpp"

#include <gtest/gtest.h>

#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// The field's cells on row 2 as text.
std::string FieldText(const HeadlessProgram& hp, int col, int width) {
  return hp.screen().RowText(2).substr(static_cast<std::size_t>(col - 1),
                                       static_cast<std::size_t>(width));
}

TEST(EditNumberField, EntersDigitsFromTheRightLikeACalculator) {
  HeadlessProgram hp;
  // Width 3, default 8: "  8"; 1 -> "  1"; 2 -> " 12"; 5 -> "125"; 4 beeps; Backspace -> " 12".
  hp.Type("1");
  hp.Type("2");
  hp.Type("5");
  hp.Type("4<bs><ret>");
  FieldAnswer answer = EditNumberField(hp.session(), 2, 10, 3, "8");
  EXPECT_EQ(answer.result, " 12");
  EXPECT_EQ(KeyNameText(answer.keyName), "Return");
  EXPECT_EQ(hp.Beeps(), 1);
  EXPECT_EQ(FieldText(hp, 10, 3), " 12");
  EXPECT_TRUE(testing::HasColours(hp.screen(), 2, 10, 12, BackColour, ForeColour));
  EXPECT_EQ(hp.session().console.Foreground(), ForeColour);
}

TEST(EditNumberField, Cases) {
  struct Case {
    std::string script;
    std::string value;
    int width;
    std::string result;
    std::string keyName;
    int beeps;
  };
  const Case cases[] = {
      {"<ret>", "8", 3, "  8", "Return", 0},         // default right-justified
      {"<ret>", "12345", 3, "345", "Return", 0},     // a longer default keeps its right end
      {"a<ret>", "8", 3, "  8", "Return", 1},        // a letter first beeps, default stays
      {"<bs><ret>", "8", 3, "  8", "Return", 1},     // Backspace before typing is refused
      {"<f2>1<ret>", "8", 3, "  1", "Return", 1},    // function key refused, not ending
      {"<#26>1<ret>", "8", 3, "  1", "Return", 1},   // Ctrl-Z too, where undo is not taken
      {"-.-<ret>", "", 4, " -.-", "Return", 0},      // not checked for being a number
      {"12<esc>", "8", 3, " 12", "Escape", 0},       // Escape keeps what was typed
      {"1<up>", "", 2, " 1", "UpArrow", 0},          // a named key ends the field
      {"1<#6>", "", 2, " 1", "AltRightArrow", 0},    // so do the Alt keypad codes
      {"9<bs><bs><ret>", "", 2, "  ", "Return", 0},  // emptied field
      {"1<ret>", "", 0, "", "Return", 1},            // width 0 takes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    hp.Type(c.script);
    FieldAnswer answer = EditNumberField(hp.session(), 2, 1, c.width, c.value);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(KeyNameText(answer.keyName), c.keyName);
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

TEST(EditTextField, Cases) {
  struct Case {
    std::string script;
    std::string value;
    int width;
    std::string result;
    std::string keyName;
    int beeps;
  };
  const Case cases[] = {
      {"<ret>", "AB", 4, "AB  ", "Return", 0},         // default padded
      {"xy<ret>", "AB", 4, "xy  ", "Return", 0},       // typing replaces the default
      {"abcde<ret>", "", 4, "abcd", "Return", 1},      // full field beeps
      {"abcd<bs>z<ret>", "", 4, "abcz", "Return", 0},  // a full field still takes Backspace
      {"<bs><ret>", "AB", 4, "AB  ", "Return", 1},     // nothing to erase
      {"a<bs><ret>", "AB", 4, "    ", "Return", 0},    // typed, then erased
      {"<f2>a<ret>", "", 3, "a  ", "Return", 1},       // unnamed extended key refused
      {"<#7>a<ret>", "", 3, "a  ", "Return", 1},       // control character refused
      {"q<esc>", "", 3, "q  ", "Escape", 0},
      {"<esc>", "Y", 1, "Y", "Escape", 0},
      {"<del>", "", 3, "   ", "Delete", 0},
      {"a<ret>", "", 0, "", "Return", 1},  // width 0: every character beeps
      {"<ret>", "", 0, "", "Return", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    hp.Type(c.script);
    FieldAnswer answer = EditTextField(hp.session(), 2, 1, c.width, c.value);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(KeyNameText(answer.keyName), c.keyName);
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

// The field sleeps until the cursor's next change, half a second on: an <idle> is one such wait
// that no key cut short. It used to poll every 5 ms and count 100 polls.
TEST(EditTextField, CursorBlinksTwiceASecondAndIsNotLeftBehind) {
  HeadlessProgram hp;
  hp.Type("<idle>");  // the first change shows the underline
  hp.Type("x");
  hp.Type("<ret>");
  // Check the screen at the moment between changes through a second field run.
  FieldAnswer answer = EditTextField(hp.session(), 2, 5, 3, "AB");
  EXPECT_EQ(answer.result, "x  ");
  // After the field ended, no underline is left at the insertion column.
  EXPECT_EQ(FieldText(hp, 5, 3), "x  ");

  HeadlessProgram blink;
  blink.Type("<idle>");
  EXPECT_THROW(EditTextField(blink.session(), 2, 5, 3, "AB"), RunStopped);
  EXPECT_EQ(FieldText(blink, 5, 3), "_B ");
  EXPECT_EQ(blink.terminal.LastTimeoutMs(), 500);
  blink.Type("<idle>");
  EXPECT_THROW(EditTextField(blink.session(), 2, 5, 3, "AB"), RunStopped);
  EXPECT_EQ(FieldText(blink, 5, 3), "AB ");  // the underline turned back into the default's A
}

// A field without a cursor (full, or of width 0 as in "Press Return." notices) has nothing to
// change: it waits for a key with no timeout at all.
TEST(EditTextField, AFieldWithoutACursorWaitsWithoutTimeout) {
  struct Case {
    std::string name;
    int width;
    std::string keys;
    std::string shown;  // the field and the column after it
  };
  const Case cases[] = {
      {"width 0", 0, "<idle>", " "},
      {"full", 2, "ab<idle>", "ab "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.Type(c.keys + "<ret>");
    FieldAnswer answer = EditTextField(hp.session(), 2, 5, c.width, "");
    EXPECT_EQ(KeyNameText(answer.keyName), "Return");
    EXPECT_EQ(hp.terminal.LastTimeoutMs(), -1);
    EXPECT_EQ(FieldText(hp, 5, c.width + 1), c.shown);
  }
}

// The blink phase outlives a field; the character it showed between underlines came back in the
// next field ("Another variable (Y/N)? N" after the "Text/Numeric:" field, default Y) and after
// the first typed character ("xY" in a field whose default was Y).
TEST(EditTextField, CursorShowsNoCharacterLeftFromEarlier) {
  const std::string twoBlinks = "<idle><idle>";  // the underline, then the column's own character
  struct Case {
    std::string name;
    std::string firstField;  // keys of a field with the default "N", or "" for none
    std::string keys;        // keys of the field under test, default "Y" at column 5
    std::string shown;
  };
  const Case cases[] = {
      {"the next field's default", twoBlinks + "<ret>", twoBlinks, "Y  "},
      {"after typing in the same field", "", twoBlinks + "x" + twoBlinks, "x  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    if (!c.firstField.empty()) {
      hp.Type(c.firstField);
      EditTextField(hp.session(), 3, 1, 1, "N");
    }
    hp.Type(c.keys);
    EXPECT_THROW(EditTextField(hp.session(), 2, 5, 3, "Y"), RunStopped);
    EXPECT_EQ(FieldText(hp, 5, 3), c.shown);
  }
}

// Ctrl-Z (code 26) and Ctrl-Y (code 25) end only a field that takes undo, the grid's; anywhere
// else they are refused like any other control character and the field goes on.
TEST(EditField, UndoKeysEndOnlyAFieldThatTakesThem) {
  struct Case {
    FieldType type;
    bool takesUndo;
    std::string script;
    std::string result;
    std::string keyName;
    int beeps;
  };
  const Case cases[] = {
      {.type = FieldType::String,
       .takesUndo = true,
       .script = "ab<#26>",
       .result = "ab  ",
       .keyName = "Undo",
       .beeps = 0},
      {.type = FieldType::String,
       .takesUndo = true,
       .script = "<#25>",
       .result = "XY  ",
       .keyName = "Redo",
       .beeps = 0},
      {.type = FieldType::String,
       .takesUndo = false,
       .script = "a<#26><#25><ret>",
       .result = "a   ",
       .keyName = "Return",
       .beeps = 2},
      {.type = FieldType::Numeric,
       .takesUndo = true,
       .script = "<#26>",
       .result = "  XY",
       .keyName = "Undo",
       .beeps = 0},
      {.type = FieldType::Numeric,
       .takesUndo = true,
       .script = "7<#25>",
       .result = "   7",
       .keyName = "Redo",
       .beeps = 0},
      {.type = FieldType::Numeric,
       .takesUndo = false,
       .script = "7<#26><ret>",
       .result = "   7",
       .keyName = "Return",
       .beeps = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + (c.takesUndo ? " taking undo" : " not taking undo"));
    HeadlessProgram hp;
    hp.Type(c.script);
    FieldAnswer answer =
        EditField(hp.session(), 2, 1, 4, "XY", c.type, {.help = {}, .takesUndo = c.takesUndo});
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(KeyNameText(answer.keyName), c.keyName);
    EXPECT_EQ(hp.Beeps(), c.beeps);
  }
}

// A full text field tells that it refused a character, so that a name cut to its width can be
// pointed out; erasing with Backspace takes that back.
TEST(EditTextField, SaysWhenItRefusedACharacterForBeingFull) {
  struct Case {
    std::string script;
    bool overflowed;
  };
  const Case cases[] = {
      {"SEX<ret>", true},       // width 1 keeps S and refuses E and X
      {"S<ret>", false},        // just full
      {"SE<bs>X<ret>", false},  // the refusal was taken back, X typed instead
      {"SE<bs>XY<ret>", true},  // and refused again
      {"S<#7><ret>", false},    // not a character that would have gone in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    hp.Type(c.script);
    EXPECT_EQ(EditTextField(hp.session(), 2, 1, 1, "").overflowed, c.overflowed);
  }
}

TEST(InputField, PutsTheFieldOneColumnAfterThePrompt) {
  HeadlessProgram hp;
  hp.Type("AGE<ret>");
  FieldAnswer answer = InputField(hp.session(), 2, 35, "Variable name:", 8, "", FieldType::String);
  EXPECT_EQ(answer.result, "AGE     ");
  EXPECT_EQ(hp.screen().RowText(2).substr(34, 15), "Variable name: ");
  EXPECT_EQ(FieldText(hp, 50, 3), "AGE");
  EXPECT_TRUE(testing::HasColours(hp.screen(), 2, 50, 57, BackColour, ForeColour));
}

TEST(PromptMenu, StartsTheBarRightAfterTheBlank) {
  HeadlessProgram hp;
  std::int16_t index = 1;
  hp.Type("<right><ret>");
  MenuAnswer answer =
      PromptMenu(hp.session(), 3, 1, "Error -- Print device not ready.", "Retry Abort", index);
  EXPECT_EQ(answer.choice, "Abort");
  EXPECT_EQ(hp.Row(3), "Error -- Print device not ready. Retry Abort");
  EXPECT_TRUE(testing::HasColours(hp.screen(), 3, 40, 44, BackColour, ForeColour));
}

}  // namespace
}  // namespace tabulor
