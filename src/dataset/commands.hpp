#pragma once

#include "app/program.hpp"

namespace tabulor {

// The data set commands of the main menu.
void DefineVariables(Program& program);
void EditData(Program& program);
// Returns whether the data set was written.
bool SaveDataSet(Program& program);
void LoadDataSet(Program& program);
// Offers to save a changed data set before it is replaced or dropped. Returns true when the
// user chose not to save changes; DataChanged is "No" afterwards either way.
bool AskSaveChanges(Program& program);
void SortDataSet(Program& program);
void PrintDataSet(Program& program);

}  // namespace tabulor
