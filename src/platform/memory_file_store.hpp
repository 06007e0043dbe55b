#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/file_store.hpp"

namespace tabulor {

// Files held in memory, for tests; writes can be made to fail.
class MemoryFileStore : public FileStore {
 public:
  std::optional<std::string> ReadWhole(const std::string& path) override;
  bool ReplaceWhole(const std::string& path, std::string_view bytes) override;
  bool CreateNew(const std::string& path, std::string_view bytes) override;

  std::map<std::string, std::string> files;
  bool failWrites = false;  // every write fails, as on a full disk
  int writes = 0;           // writes attempted
};

}  // namespace tabulor
