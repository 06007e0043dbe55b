#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/memory_file_store.hpp"
#include "platform/posix_file_store.hpp"
#include "tables/load_stat_tables.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor::testing {

inline constexpr std::array<const char*, 4> kTableFileNames = {"T.Tbl", "F1.Tbl", "F5.Tbl",
                                                               "ChiSqr.Tbl"};

// A table file as shipped in data/.
inline std::string ShippedTableFile(const std::string& name) {
  PosixFileStore files;
  std::optional<std::string> bytes = files.ReadWhole(TABULOR_SOURCE_DIR "/data/" + name);
  return bytes.value_or("");
}

// The four shipped files in memory, in the directory (or the current one for "").
inline void AddShippedTableFiles(MemoryFileStore& files, const std::string& directory = "") {
  for (const char* name : kTableFileNames) {
    files.files[directory.empty() ? name : directory + "/" + name] = ShippedTableFile(name);
  }
}

// The four tables read from data/ as the program reads them; all of them must load.
inline void LoadShippedTables(StatTables& tables) {
  PosixFileStore files;
  LoadStatTables(tables, files, {TABULOR_SOURCE_DIR "/data"});
  ASSERT_TRUE(tables.tLoaded && tables.f1Loaded && tables.f5Loaded && tables.chiSqrLoaded)
      << tables.loadProblem;
}

// The same, as a value.
inline StatTables ShippedTables() {
  StatTables tables;
  LoadShippedTables(tables);
  return tables;
}

}  // namespace tabulor::testing
