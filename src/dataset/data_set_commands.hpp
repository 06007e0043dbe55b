#pragma once

#include <string>

#include "records/data_set.hpp"
#include "shell/session.hpp"

namespace tabulor {

// The Save and Load prompts take a data set name of up to this many characters.
inline constexpr int DataSetNameWidth = 8;

// The data set commands of the main menu.
void DefineVariables(Session& session, DataSet& data, EditorPosition& editor, DefineMenus& menus);
void EditData(Session& session, DataSet& data, EditorPosition& editor);
// Returns whether the data set was written.
bool SaveDataSet(Session& session, DataSet& data, const EditorPosition& editor);
void LoadDataSet(Session& session, DataSet& data, EditorPosition& editor);
// Loads the file by a name as typed at the Load prompt: checked whole first, and refused with the
// message for row 3 (the data set unchanged), or taken over with "" returned.
std::string LoadNamedDataSet(Session& session, DataSet& data, EditorPosition& editor,
                             const std::string& typedName);
// Offers to save a changed data set before it is replaced or dropped. Returns true when the
// user chose not to save changes; DataChanged is false afterwards either way.
bool AskSaveChanges(Session& session, DataSet& data, const EditorPosition& editor);
void SortDataSet(Session& session, DataSet& data, const EditorPosition& editor);
void PrintDataSet(Session& session, const DataSet& data);

}  // namespace tabulor
