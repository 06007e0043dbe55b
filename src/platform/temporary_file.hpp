#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.hpp"
#include "platform/file_store.hpp"

namespace tabulor {

// The file a write makes before it gives it its name. It sits beside the file it will become,
// is named ".NAME.tabulor-XXXXXX" (NAME cut to fit a file name, XXXXXX six random letters and
// digits), is made exclusively and owner-only, and is locked (flock) for as long as it is open,
// so a leftover of a killed run can be told from the file of a write going on. It is removed
// when it goes, unless it was given its name.
class TemporaryFile {
 public:
  // A new one in directory for the file name; on failure status says why (kNoTemporary, or
  // kWriteFailed with the error) and fd() is -1.
  TemporaryFile(int directory, const std::string& name, FileStatus& status);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Open until the file goes, also after Write: for fchmod and fchown.
  int fd() const { return lock_.get(); }
  const std::string& name() const { return name_; }
  // Writes all the bytes, syncs them when asked, and closes the descriptor written through;
  // the lock stays until the file goes. The errno of a failure, or 0.
  int Write(std::string_view bytes, bool sync);
  // The file now has its name (renamed or linked): it is not removed.
  void Named() { named_ = true; }

 private:
  int directory_;
  std::string name_;
  Descriptor file_;
  Descriptor lock_;  // the same open file as file_, so the lock outlives file_'s close
  bool named_ = false;
};

// Whether entry is a temporary file's name for the file name, by the pattern above.
bool IsTemporaryNameOf(std::string_view entry, std::string_view name);

// Removes from directory the temporary files of name that killed runs left: those named by the
// pattern, regular files of the user's own, that no process holds locked. Nothing else.
void RemoveLeftovers(int directory, const std::string& name);

}  // namespace tabulor
