#include "platform/frame_bytes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.hpp"

namespace tabulor {
namespace {

// Capabilities written as readable tags, so that an expected frame reads as what it does.
TerminalCodes TaggedCodes(TerminalCodes::Colours colours, bool unicode = true) {
  TerminalCodes codes;
  codes.colours = colours;
  if (colours != TerminalCodes::Colours::kNone) {
    codes.foreground = [](int c) { return "<F" + std::to_string(c) + ">"; };
    codes.background = [](int c) { return "<B" + std::to_string(c) + ">"; };
  }
  codes.normal = "<0>";
  codes.reverse = "<R>";
  codes.moveTo = [](int row, int col, std::string& out) {
    out += "<M" + std::to_string(row) + "," + std::to_string(col) + ">";
  };
  codes.unicode = unicode;
  if (!unicode) {
    codes.lineDrawingOn = "<A>";
    codes.lineDrawingOff = "<a>";
  }
  return codes;
}

struct Text {
  int row;
  int col;
  std::string text;
  std::uint8_t fg = 7;
  std::uint8_t bg = 8;
};

Screen ScreenWith(const std::vector<Text>& texts) {
  Console console;
  for (const Text& t : texts) {
    console.SetColour(t.fg, t.bg);
    console.Locate(t.row, t.col);
    console.Print(t.text);
  }
  return console.screen();
}

constexpr auto kNone = TerminalCodes::Colours::kNone;
constexpr auto kEight = TerminalCodes::Colours::kEight;
constexpr auto kSixteen = TerminalCodes::Colours::kSixteen;

// The expected bytes follow from the rules by hand: the text palette numbers blue 1 and red 4,
// the terminal numbers red 1 and blue 4; light grey is 7 in both; dark grey (palette 8) is the
// terminal's bright black 8 with sixteen colours and black 0 with eight.
TEST(FrameBytes, CellsAsTheTerminalShowsThem) {
  struct Case {
    const char* what;
    TerminalCodes codes;
    std::vector<Text> texts;
    std::vector<CellRun> runs;
    std::string bytes;
  };
  TerminalCodes ascii = TaggedCodes(kNone, false);
  ascii.lineDrawing['q'] = 'q';
  ascii.lineDrawing['x'] = 'x';
  TerminalCodes corner = TaggedCodes(kSixteen);
  corner.unwritableRow = 25;
  corner.unwritableCol = 80;
  TerminalCodes inserting = corner;
  inserting.unwritableRow = 24;
  inserting.insertOn = "<I>";
  inserting.insertOff = "<i>";
  const std::vector<Case> cases = {
      {"the first cell sends normal and both colours",
       TaggedCodes(kSixteen),
       {{1, 1, "a"}},
       {{1, 1, 1}},
       "<M0,0><0><F7><B8>a"},
      {"with eight colours dark grey is black",
       TaggedCodes(kEight),
       {{1, 1, "a"}},
       {{1, 1, 1}},
       "<M0,0><0><F7><B0>a"},
      {"a colour is sent only where it changes",
       TaggedCodes(kSixteen),
       {{3, 5, "ab"}, {3, 7, "c", 8, 7}, {3, 8, "d"}},
       {{3, 5, 4}},
       "<M2,4><0><F7><B8>ab<F8><B7>c<F7><B8>d"},
      {"blue and red are numbered the other way round",
       TaggedCodes(kSixteen),
       {{1, 1, "a", 1, 4}, {1, 2, "b", 9, 12}},
       {{1, 1, 2}},
       "<M0,0><0><F4><B1>a<F12><B9>b"},
      {"without colours the highlight is reversed, and normal ends it",
       TaggedCodes(kNone),
       {{1, 1, "a"}, {1, 2, "b", 8, 7}, {1, 3, "c"}},
       {{1, 1, 3}},
       "<M0,0><0>a<R>b<0>c"},
      {"each run starts with the cursor placed",
       TaggedCodes(kSixteen),
       {{2, 3, "x"}, {9, 70, "y"}},
       {{2, 3, 1}, {9, 70, 1}},
       "<M1,2><0><F7><B8>x<M8,69>y"},
      {"Unicode: the lines as UTF-8, code 0 as a blank",
       TaggedCodes(kSixteen),
       {{1, 1, "\xC4\xB3"}, {1, 3, std::string(1, '\0')}},
       {{1, 1, 3}},
       "<M0,0><0><F7><B8>\xE2\x94\x80\xE2\x94\x82 "},
      {"ASCII: lines from the alternate set where it has them, else ASCII or ?",
       ascii,
       {{1, 1,
         "\xC4\xB3"
         "A\xE1\x18\xDA"}},
       {{1, 1, 6}},
       "<M0,0><0><a><A>qx<a>A?^+"},
      {"the cell that would scroll the terminal is never written",
       corner,
       {{25, 78, "xyz"}},
       {{25, 78, 3}},
       "<M24,77><0><F7><B8>xy"},
      // On a terminal of 24 rows that cell holds the end of the help line: z is written at
      // column 79 and pushed to 80 by y, inserted before it, each in its own colours.
      {"with insert mode the last cell is pushed into place",
       inserting,
       {{24, 78, "xy"}, {24, 80, "z", 8, 7}},
       {{24, 78, 3}},
       "<M23,77><0><F7><B8>xy<M23,78><F8><B7>z<M23,78><I><F7><B8>y<i>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameBytes frame(c.codes);
    std::string out;
    frame.Append(ScreenWith(c.texts), c.runs, out);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST(FrameBytes, TheTerminalKeepsItsColoursFromFrameToFrame) {
  FrameBytes frame(TaggedCodes(kSixteen));
  Screen screen = ScreenWith({{1, 1, "ab"}});
  std::string first;
  frame.Append(screen, {{1, 1, 2}}, first);
  EXPECT_EQ(first, "<M0,0><0><F7><B8>ab");
  std::string second;
  frame.Append(screen, {{1, 1, 2}}, second);
  EXPECT_EQ(second, "<M0,0>ab");
  // After a clear or a return from a stop nothing is known of the terminal's attributes.
  frame.Forget();
  std::string third;
  frame.Append(screen, {{1, 1, 2}}, third);
  EXPECT_EQ(third, "<M0,0><0><F7><B8>ab");
}

TEST(FrameBytes, EachColourIsAskedOfTheTerminalOnce) {
  TerminalCodes codes = TaggedCodes(kSixteen);
  int asked = 0;
  codes.foreground = [&asked](int c) {
    ++asked;
    return "<F" + std::to_string(c) + ">";
  };
  FrameBytes frame(codes);
  Screen screen = ScreenWith({{1, 1, "a"}, {1, 2, "b", 8, 7}, {1, 3, "c"}, {1, 4, "d", 8, 7}});
  std::string out;
  frame.Append(screen, {{1, 1, 4}}, out);
  frame.Append(screen, {{1, 1, 4}}, out);
  EXPECT_EQ(asked, 2);  // light grey and dark grey
}

TEST(WithoutPadding, DropsDelaysOnly) {
  struct Case {
    const char* capability;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
      {"a$<2*/>b", "ab"},
      {"$<1.5>x", "x"},
      {"$<no>", "$<no>"},
      {"$<5", "$<5"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capability);
    EXPECT_EQ(WithoutPadding(c.capability), c.bytes);
  }
  EXPECT_EQ(WithoutPadding(nullptr), "");
}

}  // namespace
}  // namespace tabulor
