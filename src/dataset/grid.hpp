#pragma once

#include "records/data_set.hpp"
#include "shell/session.hpp"

namespace tabulor {

// An empty data set with the editor at 1 and the empty grid drawn.
void NewDataSet(Session& session, DataSet& data, EditorPosition& editor);
// Grid lines 1, 2 and 20 without names; does not paint.
void BuildGridFrame(DataSet& data);
// Writes the variable names into the top border, then paints all 20 lines.
void DrawGridHeader(Session& session, DataSet& data);
// Rebuilds the record rows from TopRecord, then paints all 20 lines.
void DrawGrid(Session& session, DataSet& data, const EditorPosition& editor);
// Repaints the cursor's record row with the current cell highlighted.
void ShowRecordHighlighted(Session& session, const DataSet& data, const EditorPosition& editor);
// Repaints the cursor's record in normal colours.
void ShowRecordPlain(Session& session, const DataSet& data, const EditorPosition& editor);

}  // namespace tabulor
