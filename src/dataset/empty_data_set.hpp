#pragma once

#include "records/data_set.hpp"
#include "shell/session.hpp"

namespace tabulor {

// Every analysis starts with this: without records it shows "Error -- There are no records to
// analyze.  Press Return." on row 3 (ShowErrorNotice: a beep, then a wait for Return) and returns
// true, and the analysis returns at once. With records it shows nothing and returns false.
bool RefuseEmptyDataSet(Session& session, const DataSet& data);

}  // namespace tabulor
