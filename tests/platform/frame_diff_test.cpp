/*
 * Compares two snapshots of a Console's screen and checks the runs of cells that ChangedRuns
 * reports as different. Each table case takes a copy of the fresh screen, prints its changes and
 * compares the two, so only what was printed can show up. WholeScreen is checked apart, as the
 * list that redraws everything.
 */
#include "platform/frame_diff.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.hpp"

namespace tabulor {
namespace {

struct Change {
  int row;
  int col;
  std::string text;
  std::uint8_t fg = 7;
  std::uint8_t bg = 8;
};

TEST(ChangedRuns, RunsOfChangedCells) {
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::vector<CellRun> runs;
  };
  // With g for kJoinGap, changes at columns 1 and 2 + g leave g equal cells between them and share
  // one run of g + 2; at 3 + g there are g + 1, one too many, and the run splits.
  const int gap = kJoinGap;
  const std::vector<Case> cases = {
      {"nothing changed", {}, {}},
      {"one cell", {{5, 10, "x"}}, {{5, 10, 1}}},
      {"colour only", {{2, 3, " ", 8, 7}}, {{2, 3, 1}}},
      {"the last cell of the screen", {{25, 80, "x"}}, {{25, 80, 1}}},
      {"changes kJoinGap cells apart share a run",
       {{3, 1, "a"}, {3, 2 + gap, "b"}},
       {{3, 1, gap + 2}}},
      {"changes further apart are two runs",
       {{3, 1, "a"}, {3, 3 + gap, "b"}},
       {{3, 1, 1}, {3, 3 + gap, 1}}},
      {"a run never wraps to the next row", {{7, 80, "a"}, {8, 1, "b"}}, {{7, 80, 1}, {8, 1, 1}}},
      {"rows from the top", {{20, 5, "abc"}, {4, 70, "xy"}}, {{4, 70, 2}, {20, 5, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Console console;
    Screen before = console.screen();
    for (const Change& change : c.changes) {
      console.SetColour(change.fg, change.bg);
      console.Locate(change.row, change.col);
      console.Print(change.text);
    }
    EXPECT_EQ(ChangedRuns(before, console.screen()), c.runs);
  }
}

// The main menu bar writes "Define" at column 1 and "Edit" at column 8 (item, one blank, item);
// moving the highlight from one to the other recolours columns 1-6 and 8-11 and nothing else,
// which is one short run.
TEST(ChangedRuns, AHighlightMoveIsOneShortRun) {
  auto bar = [](int highlighted) {
    Console console;
    const char* items[] = {"Define", "Edit", "Save"};
    for (int i = 0; i < 3; ++i) {
      if (i == highlighted) {
        console.SetColour(8, 7);
      } else {
        console.SetColour(7, 8);
      }
      console.Print(items[i]);
      // The blank goes back to plain colours so that it is equal in both bars. If it kept the
      // highlight, column 12 would change too and the run would be 12 cells long.
      console.SetColour(7, 8);
      console.Print(" ");
    }
    return console.screen();
  };
  EXPECT_EQ(ChangedRuns(bar(0), bar(1)), (std::vector<CellRun>{{1, 1, 11}}));
}

TEST(ChangedRuns, WholeScreenCoversEveryRow) {
  std::vector<CellRun> runs = WholeScreen();
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(kScreenRows));
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(runs[static_cast<std::size_t>(row - 1)], (CellRun{row, 1, kScreenColumns}));
  }
}

}  // namespace
}  // namespace tabulor
