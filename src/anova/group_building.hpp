#pragma once

#include <cstdint>
#include <vector>

#include "anova/group_table.hpp"
#include "dataset/data_set.hpp"
#include "shell/session.hpp"
#include "stats/anova_sums.hpp"

namespace tabulor {

// Fills the group table from records already ordered by g; ErrorFlag "Yes" on too many groups
// (message shown, records restored).
void BuildAnovaGroups(Session& session, DataSet& data, GroupTable& t, std::int16_t g,
                      std::int16_t v);

// Groups 1..NumberOfGroups in the table's order, as the sums of squares take them.
std::vector<GroupFigures> GroupFiguresOf(const GroupTable& t);

}  // namespace tabulor
