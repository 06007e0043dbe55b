/*
 * Asks for the sort keys one by one, the most significant first, then orders the records in memory
 * by them and redraws the grid. SortKeyList carries the keys to SortRecords, which reads it up to
 * its first 0. Escape at a prompt returns before a record has moved.
 */
#include <string>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "records/field_access.hpp"
#include "records/record_ordering.hpp"
#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

void SortDataSet(Session& session, DataSet& data, const EditorPosition& editor) {
  data.SortKeyList.fill(0);
  std::string keyNames;

  for (std::int16_t k = 1; k <= data.VariableCount; ++k) {
    std::string number = NumberToText(static_cast<int>(k));
    std::string prompt = "Enter sort key" + number + ":";
    std::string word;
    for (;;) {
      ClearLine(session, 2);
      FieldAnswer answer = InputField(session, 2, 1, prompt, 10, "", FieldType::String);
      if (answer.keyName == Key::Escape) {
        ClearLine(session, 2);
        ClearLine(session, 3);
        return;
      }
      word = FirstWord(answer.result);
      if (word.empty()) break;
      // An unknown name stores 0 here, so an empty answer to the repeated prompt still ends the
      // list at this key.
      data.SortKeyList[k] = FindVariable(data, word);
      if (data.SortKeyList[k] != 0) break;
      prompt = word + " not a variable. Reenter sort key" + number + ":";
    }
    if (word.empty()) break;
    keyNames += RemoveBlanks(data.VarName[data.SortKeyList[k]]) + " ";
    ShowTextLine(session, 3, 1, keyNames);
  }

  ClearLine(session, 2);
  OneMomentPlease(session);
  data.DataChanged = true;
  SortRecords(data, 1, data.RecordCount);
  // The sorted order is the one later temporary sorts put back.
  for (std::int16_t i = 1; i <= kMaxRecords; ++i) {
    // RestoreRecordOrder sorts by these numbers, so they must rise with the rows.
    data.RowOrder[i] = i;
  }
  DrawGrid(session, data, editor);
  ClearLine(session, 2);
  ClearLine(session, 3);
}

}  // namespace tabulor
