#pragma once

#include "platform/file_store.hpp"

namespace tabulor {

// Files of the file system, by the names given (relative to the current directory).
class PosixFileStore : public FileStore {
 public:
  // Writes wait until the disk holds the file and its name, unless syncWrites is false: for
  // the commands, whose input stays where it was, so that a failure of the machine loses
  // nothing that cannot be made again. Replace then moves an old file aside until the new one
  // has its name, so for that moment the name leads to no file.
  explicit PosixFileStore(bool syncWrites = true) : syncWrites_(syncWrites) {}

  FileContent Read(const std::string& path) override;
  FileStatus ReadInParts(const std::string& path,
                         const std::function<bool(std::string_view)>& part) override;
  FileStatus Replace(const std::string& path, std::string_view bytes) override;
  FileStatus Create(const std::string& path, std::string_view bytes) override;

 private:
  bool syncWrites_;
};

}  // namespace tabulor
