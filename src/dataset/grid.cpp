/*
 * Builds the text grid of records in data.GridLines and paints it. ShowRecordHighlighted and
 * ShowRecordPlain instead print one record straight to the screen and leave GridLines as they are.
 * DrawGrid rewrites the record rows only, so the borders must come from BuildGridFrame beforehand,
 * and the names from DrawGridHeader after that.
 */
#include "dataset/grid.hpp"

#include <cassert>

#include "records/field_access.hpp"
#include "shell/screen_layout.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

int CursorScreenRow(const EditorPosition& editor) {
  return GridTopRow + CursorGridLine(editor) - 1;
}

}  // namespace

int CursorGridLine(const EditorPosition& editor) {
  return GridFirstRecordLine + editor.CursorRow - 1;
}

void BuildGridFrame(DataSet& data) {
  // The borders run over the blank before the records and the records, closed by the corners.
  const std::string margin(GridRecordColumn - 3, ' ');
  // The rule is one longer than a record because of the blank column before it. This puts the
  // right corner at column GridRecordColumn + RecordWidth, in line with the bar that ends a record
  // row.
  const std::string rule = HorizontalLine(RecordWidth + 1);
  data.GridLines[1] = BlankLine;
  data.GridLines[2] = margin + cp437::kTopLeft + rule + cp437::kTopRight;
  data.GridLines[GridLineCount] = margin + cp437::kBottomLeft + rule + cp437::kBottomRight;
}

void DrawGridHeader(Session& session, DataSet& data) {
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    const auto width = static_cast<std::size_t>(data.VarWidth[v]);
    const std::string name = PaddedRight(data.VarName[v], data.VarWidth[v]).substr(0, width);
    // column counts from 1 and the string from 0: VarStart 1 gives column GridRecordColumn, which
    // is index GridRecordColumn - 1.
    const auto column = static_cast<std::size_t>(GridRecordColumn + data.VarStart[v] - 1);
    data.GridLines[2].replace(column - 1, width, name);
  }
  PaintGridLines(session, data.GridLines);
}

void DrawGrid(Session& session, DataSet& data, const EditorPosition& editor) {
  int r = editor.TopRecord;
  for (int line = GridFirstRecordLine; line < GridFirstRecordLine + GridRows; ++line) {
    // The table ends at row 200; grid rows past it show the frame only.
    if (r >= 1 && r <= kMaxRecords) {
      data.GridLines[line] = JustifiedRight(NumberToText(r), GridRecordColumn - 2) + " " +
                             data.RecordTable[r] + cp437::kVertical;
    } else {
      data.GridLines[line] =
          std::string(GridRecordColumn - 1, ' ') + BlankRecord + cp437::kVertical;
    }
    ++r;
  }
  PaintGridLines(session, data.GridLines);
}

void ShowRecordHighlighted(Session& session, const DataSet& data, const EditorPosition& editor) {
  // Printing starts one column early because a blank goes before each field. This matches the
  // spacing set in DefinitionLoop: widths 8 and 5 starting at 1 lie at 1 to 8 and 10 to 14.
  session.Locate(CursorScreenRow(editor), GridRecordColumn - 1);
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    session.Normal();
    session.Print(" ");
    if (v == editor.CurrentVariable) session.Highlight();
    session.Print(FieldText(data, v, editor.CurrentRecord));
  }
  session.Normal();
}

void ShowRecordPlain(Session& session, const DataSet& data, const EditorPosition& editor) {
  assert(editor.CurrentRecord >= 1 && editor.CurrentRecord <= kMaxRecords);
  session.Normal();
  session.PrintAt(CursorScreenRow(editor), GridRecordColumn,
                  data.RecordTable[editor.CurrentRecord]);
}

void NewDataSet(Session& session, DataSet& data, EditorPosition& editor) {
  editor.TopRecord = 1;
  editor.CurrentVariable = 1;
  editor.CurrentRecord = 1;
  editor.CursorRow = 1;
  data.RecordCount = 0;
  data.VariableCount = 0;
  ClearDataSet(data);
  // A fresh frame drops the old names from the top border, which DrawGrid would leave standing.
  BuildGridFrame(data);
  DrawGrid(session, data, editor);
}

}  // namespace tabulor
