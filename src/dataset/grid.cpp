#include "dataset/grid.hpp"

#include <cassert>

#include "dataset/field_access.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr int kFirstRecordLine = 3;
constexpr int kRecordColumn = 5;  // screen column of a record's column 1

int CursorScreenRow(const EditorPosition& editor) {
  return editor.CursorRow + 5;
}

}  // namespace

void BuildGridFrame(DataSet& data) {
  const std::string rule = HorizontalLine(76);
  data.GridLines[1] = BlankLine;
  data.GridLines[2] = std::string("  ") + cp437::kTopLeft + rule + cp437::kTopRight;
  data.GridLines[20] = std::string("  ") + cp437::kBottomLeft + rule + cp437::kBottomRight;
}

void DrawGridHeader(Program& program) {
  DataSet& data = program.data;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    const auto width = static_cast<std::size_t>(data.VarWidth[v]);
    const std::string name = PaddedRight(data.VarName[v], data.VarWidth[v]).substr(0, width);
    data.GridLines[2].replace(static_cast<std::size_t>(data.VarStart[v] + 3), width, name);
  }
  PaintGridLines(program.session, data.GridLines);
}

void DrawGrid(Program& program) {
  DataSet& data = program.data;
  int r = program.editor.TopRecord;
  for (int line = kFirstRecordLine; line < kFirstRecordLine + GridRows; ++line) {
    // The table ends at row 200; grid rows past it show the frame only.
    if (r >= 1 && r <= kMaxRecords) {
      data.GridLines[line] =
          JustifiedRight(NumberToText(r), 3) + " " + data.RecordTable[r] + cp437::kVertical;
    } else {
      data.GridLines[line] = "    " + BlankRecord + cp437::kVertical;
    }
    ++r;
  }
  PaintGridLines(program.session, data.GridLines);
}

void ShowRecordHighlighted(Program& program) {
  Session& session = program.session;
  const DataSet& data = program.data;
  const EditorPosition& editor = program.editor;
  session.Locate(CursorScreenRow(editor), kRecordColumn - 1);
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    session.Normal();
    session.Print(" ");
    if (v == editor.CurrentVariable) session.Highlight();
    session.Print(FieldText(data, v, editor.CurrentRecord));
  }
  session.Normal();
}

void ShowRecordPlain(Program& program) {
  Session& session = program.session;
  assert(program.editor.CurrentRecord >= 1 && program.editor.CurrentRecord <= kMaxRecords);
  session.Normal();
  session.PrintAt(CursorScreenRow(program.editor), kRecordColumn,
                  program.data.RecordTable[program.editor.CurrentRecord]);
}

void NewDataSet(Program& program) {
  EditorPosition& editor = program.editor;
  editor.TopRecord = 1;
  editor.CurrentVariable = 1;
  editor.CurrentRecord = 1;
  editor.CursorRow = 1;
  program.data.RecordCount = 0;
  program.data.VariableCount = 0;
  ClearDataSet(program.data);
  BuildGridFrame(program.data);
  DrawGrid(program);
}

}  // namespace tabulor
