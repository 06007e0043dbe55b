#pragma once

#include <string>
#include <vector>

#include "platform/file_store.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// Reads T.Tbl, F1.Tbl, F5.Tbl and ChiSqr.Tbl, each from the first of the directories that holds
// it ("" is the current directory). Problems are noted in tables.loadProblem, never thrown.
void LoadStatTables(StatTables& tables, FileStore& files,
                    const std::vector<std::string>& directories);

}  // namespace tabulor
