#pragma once

#include <cstdint>

#include "anova/group_table.hpp"
#include "records/data_set.hpp"
#include "shell/busy_box.hpp"
#include "shell/session.hpp"

namespace tabulor {

// Fills the group table from records already ordered by g; ErrorFlag "Yes" on too many groups
// (message shown, records restored).
void BuildAnovaGroups(Session& session, DataSet& data, GroupTable& t, std::int16_t g,
                      std::int16_t v, BusyBox* busy = nullptr);

}  // namespace tabulor
