#pragma once

#include "platform/file_store.hpp"

namespace tabulor {

// Files of the file system, by the names given (relative to the current directory).
class PosixFileStore : public FileStore {
 public:
  // Writes wait until the disk holds the file, unless syncWrites is false. Then nothing waits,
  // and ReplaceWhole removes the old file just before the new one takes its name: for commands
  // whose input stays where it was, so that a failure of the machine loses nothing.
  explicit PosixFileStore(bool syncWrites = true) : syncWrites_(syncWrites) {}

  std::optional<std::string> ReadWhole(const std::string& path) override;
  bool ReplaceWhole(const std::string& path, std::string_view bytes) override;
  bool CreateNew(const std::string& path, std::string_view bytes) override;

 private:
  bool WriteAndClose(int fd, std::string_view bytes) const;

  bool syncWrites_;
};

}  // namespace tabulor
