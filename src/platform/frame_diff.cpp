#include "platform/frame_diff.hpp"

#include <cstring>
#include <type_traits>

namespace tabulor {

std::vector<CellRun> ChangedRuns(const Screen& before, const Screen& after) {
  std::vector<CellRun> runs;
  static_assert(std::has_unique_object_representations_v<Cell>);
  for (int row = 1; row <= kScreenRows; ++row) {
    // Most rows of a frame are as they were: one comparison of the row's bytes tells.
    const Cell* was = &before.At(row, 1);
    const Cell* now = &after.At(row, 1);
    if (std::memcmp(was, now, sizeof(Cell) * kScreenColumns) == 0) continue;
    int first = 0;  // first column of the open run, 0 when none
    int last = 0;   // last changed column of the open run
    for (int col = 1; col <= kScreenColumns; ++col) {
      if (was[col - 1] == now[col - 1]) continue;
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
