#pragma once

#include <vector>

#include "platform/screen.hpp"

namespace tabulor {

// A stretch of one row: columns col to col + length - 1.
struct CellRun {
  int row = 1;
  int col = 1;
  int length = 0;
  bool operator==(const CellRun&) const = default;
};

// Unchanged cells between two changes that are sent again rather than skipped: a cursor move
// costs about as many bytes as this many cells.
inline constexpr int kJoinGap = 4;

// The runs of cells in which `after` differs from `before`, row by row from the top, left to
// right; changes at most kJoinGap unchanged cells apart share a run.
std::vector<CellRun> ChangedRuns(const Screen& before, const Screen& after);

// Every row whole, for a first frame or after a resize.
std::vector<CellRun> WholeScreen();

}  // namespace tabulor
