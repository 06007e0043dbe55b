#pragma once

#include "records/data_set.hpp"
#include "shell/session.hpp"

namespace tabulor {

// An empty data set with the editor at 1 and the empty grid drawn.
void NewDataSet(Session& session, DataSet& data, EditorPosition& editor);
// The grid line that shows the cursor's record.
int CursorGridLine(const EditorPosition& editor);
// The blank first line and the two borders, without names; does not paint.
void BuildGridFrame(DataSet& data);
// Writes the variable names into the top border, then paints all the lines.
void DrawGridHeader(Session& session, DataSet& data);
// Rebuilds the record rows from TopRecord, then paints all the lines.
void DrawGrid(Session& session, DataSet& data, const EditorPosition& editor);
// Repaints the cursor's record row with the current cell highlighted.
void ShowRecordHighlighted(Session& session, const DataSet& data, const EditorPosition& editor);
// Repaints the cursor's record in normal colours.
void ShowRecordPlain(Session& session, const DataSet& data, const EditorPosition& editor);

}  // namespace tabulor
