#pragma once

#include "platform/file_store.hpp"

namespace tabulor {

// Files of the file system, by the names given (relative to the current directory).
class PosixFileStore : public FileStore {
 public:
  FileContent Read(const std::string& path) override;
  FileStatus Replace(const std::string& path, std::string_view bytes) override;
  FileStatus Create(const std::string& path, std::string_view bytes) override;
};

}  // namespace tabulor
