#pragma once

#include "app/program.hpp"

namespace tabulor {

// An empty data set with the editor at 1 and the empty grid drawn.
void NewDataSet(Program& program);
// Grid lines 1, 2 and 20 without names; does not paint.
void BuildGridFrame(DataSet& data);
// Writes the variable names into the top border, then paints all 20 lines.
void DrawGridHeader(Program& program);
// Rebuilds the record rows from TopRecord, then paints all 20 lines.
void DrawGrid(Program& program);
// Repaints the cursor's record row with the current cell highlighted.
void ShowRecordHighlighted(Program& program);
// Repaints the cursor's record in normal colours.
void ShowRecordPlain(Program& program);

}  // namespace tabulor
