#pragma once

#include "platform/file_store.hpp"

namespace tabulor {

// Files of the file system, by the names given (relative to the current directory).
class PosixFileStore : public FileStore {
 public:
  std::optional<std::string> ReadWhole(const std::string& path) override;
  bool ReplaceWhole(const std::string& path, std::string_view bytes) override;
  bool CreateNew(const std::string& path, std::string_view bytes) override;
};

}  // namespace tabulor
