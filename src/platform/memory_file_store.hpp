#pragma once

#include <map>
#include <string>

#include "platform/file_store.hpp"

namespace tabulor {

// Files held in memory, for tests; writes can be made to fail.
class MemoryFileStore : public FileStore {
 public:
  FileContent Read(const std::string& path) override;
  FileStatus Replace(const std::string& path, std::string_view bytes) override;
  FileStatus Create(const std::string& path, std::string_view bytes) override;
  FileStatus CreateWithPermissionsOf(const std::string& path, std::string_view bytes,
                                     const std::string& model) override;

  std::map<std::string, std::string> files;
  // A path listed here fails every read and write with its problem (a directory, a read-only
  // file, ...), whether or not it is in files.
  std::map<std::string, FileProblem> problems;
  // The permission bits of files that have them set here; others have those of a new file
  // under the usual umask, 644.
  std::map<std::string, unsigned> permissions;
  bool failWrites = false;  // every write fails, as on a full disk
  int writes = 0;           // writes attempted
};

}  // namespace tabulor
