/*
 * Runs the full-screen record editor. Each pass of the loop in EditData recounts the records,
 * edits the current cell in an input field on row 2 and lets the key that ended the input decide
 * what happens next. The helpers share the position in EditorPosition: TopRecord is the record in
 * the first grid row, and CursorRow must stay equal to CurrentRecord - TopRecord + 1. Cell edits,
 * DeleteLine and InsertLine call EditHistory::Begin before they change rows and Record afterwards,
 * and StepThroughHistory goes back and forth through these changes.
 */
#include <utility>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "records/field_access.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/messages.hpp"
#include "shell/screen_layout.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

void MoveUp(Session& session, DataSet& data, EditorPosition& editor) {
  if (editor.CurrentRecord == 1) {
    session.Beep();
    return;
  }
  --editor.CurrentRecord;
  // Scrolling up leaves CursorRow alone, since the cursor was already on the first grid row and
  // stays there.
  if (editor.CurrentRecord < editor.TopRecord) {
    editor.TopRecord = editor.CurrentRecord;
    DrawGrid(session, data, editor);
  } else {
    --editor.CursorRow;
  }
}

// Whether the cursor could move; the table ends at row 200, and the cursor with it.
bool MoveDown(Session& session, DataSet& data, EditorPosition& editor, bool resetField) {
  if (editor.CurrentRecord >= kMaxRecords) {
    session.Beep();
    return false;
  }
  // Only the Down key passes resetField as true: stepping below the last record then puts the
  // cursor in the first variable.
  if (resetField && editor.CurrentRecord == data.RecordCount) editor.CurrentVariable = 1;
  // On the last grid row the window moves instead of the cursor; DrawGrid reads TopRecord, which
  // is therefore raised before it.
  if (editor.CursorRow == GridRows) {
    ++editor.TopRecord;
    DrawGrid(session, data, editor);
  } else {
    ++editor.CursorRow;
  }
  ++editor.CurrentRecord;
  return true;
}

// Moves the window only if the last record lies outside it: below, that record becomes the bottom
// row, and above, the top row. Already in view, with TopRecord 5 and last 7, only CursorRow
// changes, to 3. An empty data set gives record 1. Drawing is left to the caller.
void GoToLastRecord(const DataSet& data, EditorPosition& editor) {
  const std::int16_t last = data.RecordCount > 0 ? data.RecordCount : 1;
  if (last > editor.TopRecord + GridRows - 1) {
    editor.TopRecord = static_cast<std::int16_t>(last - (GridRows - 1));
    editor.CursorRow = GridRows;
  } else if (last < editor.TopRecord) {
    editor.TopRecord = last;
    editor.CursorRow = 1;
  } else {
    editor.CursorRow = static_cast<std::int16_t>(last - editor.TopRecord + 1);
  }
  editor.CurrentRecord = last;
}

std::string LineText(std::int16_t record) {
  return "line " + RemoveBlanks(NumberToText(static_cast<int>(record)));
}

// A field's text as row 3 names it.
std::string ValueText(const std::string& field) {
  const std::string value = RemoveBlanks(field);
  return value.empty() ? "blank" : value;
}

// With RecordCount 5 and the cursor on 3, rows 4 and 5 move to 3 and 4 and row 5 becomes blank, so
// the history entry covers rows 3 to 5. The cursor keeps its line number. RecordCount is not
// touched here; EditData calls CountRecords on its next pass.
void DeleteLine(Session& session, DataSet& data, EditorPosition& editor) {
  const std::int16_t current = editor.CurrentRecord;
  if (current > data.RecordCount) return;
  EditChange change = EditHistory::Begin(data, LineText(current) + " deleted", editor.Spot(),
                                         current, data.RecordCount);
  data.DataChanged = true;
  for (std::int16_t r = current; r < data.RecordCount; ++r)
    data.RecordTable[r] = data.RecordTable[r + 1];
  data.RecordTable[data.RecordCount] = BlankRecord;
  editor.history.Record(data, std::move(change));
  DrawGrid(session, data, editor);
}

// Row 200 is the end of the table: while it holds text there is no room to move records down
// into, so Insert is refused. Below the last record of the data set the rows from the cursor
// on move down together (row 200 is blank, so nothing is lost), rather than blanking a row that
// may hold text.
void InsertLine(Session& session, DataSet& data, EditorPosition& editor) {
  if (data.RecordTable[kMaxRecords] != BlankRecord) {
    session.Beep();
    return;
  }
  const std::int16_t current = editor.CurrentRecord;
  // last is the bottom row to move. With RecordCount 5 and the cursor on 3, rows 5, 4 and 3 go to
  // 6, 5 and 4, and the history entry covers rows 3 to 6.
  const std::int16_t last = current <= data.RecordCount ? data.RecordCount : kMaxRecords - 1;
  EditChange change =
      EditHistory::Begin(data, "blank " + LineText(current) + " inserted", editor.Spot(), current,
                         static_cast<std::int16_t>(last + 1));
  data.DataChanged = true;
  // The copy runs from the bottom up, because the other direction would spread row current over
  // all the rows below it.
  for (std::int16_t r = last; r >= current; --r)
    data.RecordTable[r + 1] = data.RecordTable[r];
  data.RecordTable[current] = BlankRecord;
  editor.history.Record(data, std::move(change));
  editor.CurrentVariable = 1;
  DrawGrid(session, data, editor);
}

// Undo and redo put the rows of a change back and the cursor where the change was made; the
// data set counts as changed either way, even when it is back as it was loaded.
void StepThroughHistory(Session& session, DataSet& data, EditorPosition& editor, Key key) {
  const bool undo = key == Key::Undo;
  const EditChange* change = undo ? editor.history.Undo(data) : editor.history.Redo(data);
  if (change == nullptr) {
    ShowMessage(session, 3, 1, undo ? "Nothing to undo." : "Nothing to redo.");
    return;
  }
  data.DataChanged = true;
  editor.GoTo(change->spot);
  DrawGrid(session, data, editor);
  ShowTextLine(session, 3, 1, (undo ? "Undone: " : "Redone: ") + change->what + ".");
}

}  // namespace

void EditData(Session& session, DataSet& data, EditorPosition& editor) {
  if (data.VariableCount == 0) {
    ShowErrorNotice(session, "No variables defined.");
    return;
  }
  // A deleted variable can leave the position past the last one.
  if (editor.CurrentVariable < 1 || editor.CurrentVariable > data.VariableCount) {
    editor.CurrentVariable = 1;
  }
  // Paired with Leave at the Escape exit, the only way out after this point.
  editor.history.Resume(data);

  DrawGrid(session, data, editor);
  ShowHelpLine(session, HelpContext::Grid);
  ShowRecordHighlighted(session, data, editor);
  for (;;) {
    // The last pass may have filled, blanked or moved rows, and the key handling below compares
    // against RecordCount.
    CountRecords(data);
    session.Normal();
    ClearLine(session, 2);

    const std::int16_t v = editor.CurrentVariable;
    // The record number is cut from the text DrawGrid last put into GridLines, so the grid must be
    // drawn before the first prompt.
    const std::string lineNumber =
        data.GridLines[CursorGridLine(editor)].substr(0, GridRecordColumn - 2);
    const std::string prompt = "Line" + lineNumber + " " + RemoveBlanks(data.VarName[v]) + ":";
    const std::string field = FieldText(data, v, editor.CurrentRecord);
    const FieldAnswer answer =
        InputField(session, 2, 1, prompt, data.VarWidth[v], field,
                   IsNumeric(data, v) ? FieldType::Numeric : FieldType::String,
                   {.help = HelpTopic::GridCell, .takesUndo = true});
    if (answer.result != field) data.DataChanged = true;

    const Key key = answer.keyName;
    // What undo or redo said on row 3 stands until the next key.
    ClearLine(session, 3);
    if (key == Key::Escape) {
      ClearLine(session, 3);
      ClearLine(session, 2);
      ShowRecordPlain(session, data, editor);
      editor.history.Leave(data);
      return;
    }
    if (key == Key::Undo || key == Key::Redo) {
      StepThroughHistory(session, data, editor, key);
    } else if (key == Key::Delete) {
      DeleteLine(session, data, editor);
    } else if (key == Key::Insert) {
      InsertLine(session, data, editor);
    } else {
      // Only text that differs from the field is written and enters the history, so moving through
      // cells leaves no steps to undo.
      if (answer.result != field) {
        EditChange change = EditHistory::Begin(
            data,
            RemoveBlanks(data.VarName[v]) + " in " + LineText(editor.CurrentRecord) +
                " changed from " + ValueText(field) + " to " + ValueText(answer.result),
            editor.Spot(), editor.CurrentRecord, editor.CurrentRecord);
        WriteField(data, v, editor.CurrentRecord, answer.result);
        editor.history.Record(data, std::move(change));
      }
      // The highlight is taken off before the position changes, as ShowRecordPlain works on the
      // current record and cursor row.
      ShowRecordPlain(session, data, editor);
      if (key == Key::Return) {
        if (v == data.VariableCount) {
          // At row 200 the cursor stays on its cell.
          const std::int16_t before = editor.CurrentVariable;
          editor.CurrentVariable = 1;
          if (!MoveDown(session, data, editor, false)) editor.CurrentVariable = before;
        } else {
          ++editor.CurrentVariable;
        }
      } else if (key == Key::RightArrow) {
        // Right and Left wrap round within the record and do not change the line.
        editor.CurrentVariable = v == data.VariableCount ? 1 : static_cast<std::int16_t>(v + 1);
      } else if (key == Key::LeftArrow) {
        editor.CurrentVariable = v == 1 ? data.VariableCount : static_cast<std::int16_t>(v - 1);
      } else if (key == Key::UpArrow) {
        MoveUp(session, data, editor);
      } else if (key == Key::DownArrow) {
        MoveDown(session, data, editor, true);
      } else if (key == Key::PageDown) {
        // A full page moves TopRecord and CurrentRecord by the same amount, so CursorRow stays
        // right. When that would pass the last record, the cursor goes to that record instead,
        // which can mean upwards if it stood below.
        if (editor.CurrentRecord + GridRows <= data.RecordCount) {
          editor.TopRecord = static_cast<std::int16_t>(editor.TopRecord + GridRows);
          editor.CurrentRecord = static_cast<std::int16_t>(editor.CurrentRecord + GridRows);
        } else {
          GoToLastRecord(data, editor);
        }
        DrawGrid(session, data, editor);
      } else if (key == Key::PageUp) {
        // With less than a full page above the window, the cursor goes to record 1.
        if (editor.TopRecord - GridRows >= 1) {
          editor.TopRecord = static_cast<std::int16_t>(editor.TopRecord - GridRows);
          editor.CurrentRecord = static_cast<std::int16_t>(editor.CurrentRecord - GridRows);
        } else {
          editor.TopRecord = 1;
          editor.CurrentRecord = 1;
          editor.CursorRow = 1;
        }
        DrawGrid(session, data, editor);
      } else if (key == Key::Home) {
        editor.TopRecord = 1;
        editor.CurrentRecord = 1;
        editor.CursorRow = 1;
        editor.CurrentVariable = 1;
        DrawGrid(session, data, editor);
      } else if (key == Key::End) {
        GoToLastRecord(data, editor);
        editor.CurrentVariable = 1;
        DrawGrid(session, data, editor);
      }
    }
    ShowRecordHighlighted(session, data, editor);
  }
}

}  // namespace tabulor
