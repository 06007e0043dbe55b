/*
 * Writes the key reminders on row 24 as a chain of short texts in two styles, keys highlighted and
 * their meaning normal. SegmentsFor picks the chain for a context, with MenuSegments supplying the
 * part that the menu lines share, and ShowHelpLine prints it from left to right. The segments
 * carry no positions: each starts where the one before it ended, so their order and their blanks
 * make the layout.
 */
#include "shell/help_line.hpp"

#include <string>
#include <vector>

#include "shell/screen_layout.hpp"

namespace tabulor {
namespace {

// A piece of the line in a single style. A change of style needs a new segment, which is why even
// a lone dash between two keys is one.
struct Segment {
  bool highlight;
  std::string text;
};

using namespace cp437;

// A string of one character, so that it can be joined to a literal with +. Adding the bare
// character to a literal would be pointer arithmetic instead.
const std::string kDash(1, kHorizontal);
const std::string kLeft(1, kArrowLeft);
const std::string kRight(1, kArrowRight);
const std::string kUp(1, kArrowUp);
const std::string kDown(1, kArrowDown);
// Three characters drawn side by side as the picture of the Return key. The braces list the
// characters of the string one by one.
const std::string kEnter = std::string{kLeftPointer, kHorizontal, kBottomRight};

// The trailing blank is wanted when more segments follow, to part \"select\" from the next key.
// The main menu line ends here and goes without it.
std::vector<Segment> MenuSegments(bool withTrailingBlank) {
  return {{true, kLeft},        {false, kDash},
          {true, kRight},       {false, kDash},
          {true, "1st Letter"}, {false, kDash + "change "},
          {true, kEnter},       {false, kDash + (withTrailingBlank ? "select " : "select")}};
}

std::vector<Segment> SegmentsFor(HelpContext context) {
  std::vector<Segment> segments;
  // Appends at the end, so the calls for one context appear on the row in the order in which they
  // are made.
  auto add = [&segments](std::vector<Segment> more) {
    segments.insert(segments.end(), more.begin(), more.end());
  };
  switch (context) {
    case HelpContext::MainMenu:
      add(MenuSegments(false));
      break;
    case HelpContext::StepBack:
      add({{true, "Esc"}, {false, kDash + "stepback"}});
      break;
    case HelpContext::Grid:
      // The longest of the lines, at 77 characters. Words added here must be counted against the
      // width of the row, since nothing in this code shortens a line.
      add({{true, kUp},    {false, kDash},
           {true, kDown},  {false, kDash},
           {true, kRight}, {false, kDash},
           {true, kLeft},  {false, kDash},
           {true, "PgUp"}, {false, kDash},
           {true, "PgDn"}, {false, kDash + "change cell/page "},
           {true, "Home"}, {false, kDash + "top "},
           {true, "End"},  {false, kDash + "bottom "},
           {true, "Del"},  {false, kDash},
           {true, "Ins"},  {false, kDash + "line "},
           {true, "Esc"},  {false, kDash + "Menu "}});
      break;
    case HelpContext::ReportMenu:
      add(MenuSegments(true));
      add({{true, "Esc"}, {false, kDash + "stepback"}});
      break;
    case HelpContext::CrosstabScroll:
      add(MenuSegments(true));
      add({{true, "Alt"},
           {false, "/"},
           {true, kUp},
           {false, kDash},
           {true, kDown},
           {false, kDash},
           {true, kRight},
           {false, kDash},
           {true, kLeft},
           {false, kDash + "scroll "},
           {true, "Esc"},
           {false, kDash + "stepback "}});
      break;
    case HelpContext::ListScroll:
      add(MenuSegments(true));
      add({{true, "PgUp"},
           {false, kDash},
           {true, "PgDn"},
           {false, kDash + "scroll "},
           {true, "Esc"},
           {false, kDash + "stepback "}});
      break;
    // Leaves the list empty, so the loop in ShowHelpLine prints nothing over the blanked row.
    default:
      break;
  }
  return segments;
}

}  // namespace

void ShowHelpLine(Session& session, HelpContext context) {
  // The lines differ in length, so the row is blanked first; otherwise the end of a longer line
  // would stay behind a shorter one, for instance after going from Grid to StepBack.
  session.PrintAt(24, 1, BlankLine);
  // Printing the blanks moved the cursor, and the segments are printed from the cursor on, so it
  // has to return to column 1.
  session.Locate(24, 1);
  for (const Segment& segment : SegmentsFor(context)) {
    if (segment.highlight) {
      session.Highlight();
    } else {
      session.Normal();
    }
    session.Print(segment.text);
  }
  // Also resets the style when the last segment was a highlighted one, so that later output does
  // not inherit it.
  session.Normal();
}

}  // namespace tabulor
