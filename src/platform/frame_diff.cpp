#include "platform/frame_diff.hpp"

namespace tabulor {

std::vector<CellRun> ChangedRuns(const Screen& before, const Screen& after) {
  std::vector<CellRun> runs;
  for (int row = 1; row <= kScreenRows; ++row) {
    int first = 0;  // first column of the open run, 0 when none
    int last = 0;   // last changed column of the open run
    for (int col = 1; col <= kScreenColumns; ++col) {
      if (before.At(row, col) == after.At(row, col)) continue;
      if (first != 0 && col - last - 1 > kJoinGap) {
        runs.push_back(CellRun{row, first, last - first + 1});
        first = 0;
      }
      if (first == 0) first = col;
      last = col;
    }
    if (first != 0) runs.push_back(CellRun{row, first, last - first + 1});
  }
  return runs;
}

std::vector<CellRun> WholeScreen() {
  std::vector<CellRun> runs;
  for (int row = 1; row <= kScreenRows; ++row) {
    runs.push_back(CellRun{row, 1, kScreenColumns});
  }
  return runs;
}

}  // namespace tabulor
