#pragma once

#include <cstdint>
#include <string_view>

#include "records/data_set.hpp"
#include "records/missing_values.hpp"
#include "shell/session.hpp"

namespace tabulor {

// Rows below the first blank row are outside the data set: Save does not write them and Quit
// drops them (BlankRowAboveText). When such rows hold text: beeps and asks on row 2 "Rows below
// blank row N are not saved.  "
// + action + " anyway? (Y/N):" until Y or N. True when there are no such rows or on Y; rows 2
// and 3 are blank afterwards. action is "Save" or "Quit".
bool ConfirmRowsBelowBlank(Session& session, const DataSet& data, std::string_view action);

}  // namespace tabulor
