#pragma once

#include <sys/types.h>

#include <functional>

#include "platform/descriptor.hpp"
#include "platform/file_store.hpp"

namespace tabulor {

// The steps of a write, in order, for tests that end a run at each of them.
enum class ReplaceStep {
  kTemporaryMade,    // the temporary file exists, empty
  kWritten,          // it holds the bytes
  kOwnerAndModeSet,  // it has the owner, group and permissions the file will have
  kRenamed,          // it has the file's name
};

// Files of the file system, by the names given (relative to the current directory).
// A write makes a temporary file beside its target (temporary_file.hpp) and first removes the
// ones that killed writes of the same name left.
class PosixFileStore : public FileStore {
 public:
  // Writes wait until the disk holds the file and its name, unless syncWrites is false: for
  // the commands, whose input stays where it was, so that a failure of the machine loses
  // nothing that cannot be made again.
  explicit PosixFileStore(bool syncWrites = true) : syncWrites_(syncWrites) {}

  FileContent Read(const std::string& path) override;
  FileStatus ReadInParts(const std::string& path,
                         const std::function<bool(std::string_view)>& part) override;
  FileStatus Replace(const std::string& path, std::string_view bytes) override;
  FileStatus Create(const std::string& path, std::string_view bytes) override;
  FileStatus CreateWithPermissionsOf(const std::string& path, std::string_view bytes,
                                     const std::string& model) override;

  // Called as each step of a write is reached.
  void WatchSteps(std::function<void(ReplaceStep)> watch) { stepWatch_ = std::move(watch); }

 private:
  // size: the size fstat found, once the file is open.
  FileStatus OpenToRead(const std::string& path, bool anySize, Descriptor& file, off_t& size);
  FileStatus CreateWithMode(const std::string& path, std::string_view bytes, mode_t mode);
  void Reached(ReplaceStep step);

  bool syncWrites_;
  std::function<void(ReplaceStep)> stepWatch_;
};

}  // namespace tabulor
