#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// Why a file could not be read or written.
enum class FileProblem {
  kNone,
  kNotFound,  // no such file, or a link that leads to none
  kIsDirectory,
  kIsPipe,    // a FIFO: reading it could wait for ever
  kIsDevice,  // a character or block device
  kIsSocket,
  kLinkLoop,     // symbolic links that lead round in a circle
  kTooLarge,     // larger than any file the program reads
  kCannotRead,   // no permission, or the read itself failed
  kReadOnly,     // the file is there but may not be written
  kNoTemporary,  // no new file can be made in the file's directory
  kExists,       // CreateNew: that name is taken
  kWriteFailed,  // the write failed (a full disk, the file-size limit, ...): nothing replaced
  kOtherOwner,   // the file belongs to another user, whom a replacement would dispossess
  kOtherGroup,   // the file's group is one the replacement cannot be given
  kPlantedLink,  // a symbolic link in a shared directory (sticky, world-writable) whose owner is
                 // neither the user nor the directory's owner: not followed
};

struct FileStatus {
  FileProblem problem = FileProblem::kNone;
  int error = 0;  // the errno behind the problem, when there was one
  bool Ok() const { return problem == FileProblem::kNone; }
};

struct FileContent {
  std::string bytes;
  FileStatus status;
};

// Whole-file access by the names the user types or the program knows. Nowhere is a symbolic
// link followed that another user planted in a shared directory (kPlantedLink).
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content of a regular file. Nothing the name leads to may make this wait: a pipe,
  // a device or a socket is refused without being read.
  virtual FileContent Read(const std::string& path) = 0;
  // The content of a regular file in parts, in order, for a file that may be larger than Read
  // takes; reading stops when part returns false. A name is refused as Read refuses it, but a
  // file of any size is read.
  virtual FileStatus ReadInParts(const std::string& path,
                                 const std::function<bool(std::string_view)>& part) {
    FileContent content = Read(path);
    if (content.status.Ok()) part(content.bytes);
    return content.status;
  }
  // Writes a temporary file beside the target and renames it over the target in one step, so
  // the name leads to the whole old file or the whole new one, never to none or a part. A
  // symbolic link is followed and its target replaced. The target keeps its permissions, owner
  // and group; a read-only target, or one whose owner or group the new file could not keep, is
  // refused.
  virtual FileStatus Replace(const std::string& path, std::string_view bytes) = 0;
  // Makes a new file, whole or not at all; kExists when the name is taken. The umask applies.
  virtual FileStatus Create(const std::string& path, std::string_view bytes) = 0;
  // The same, with the permissions of the file at model, or owner-only (600) when there is none.
  virtual FileStatus CreateWithPermissionsOf(const std::string& path, std::string_view bytes,
                                             const std::string& model) = 0;

  // The same without the reasons.
  std::optional<std::string> ReadWhole(const std::string& path) {
    FileContent content = Read(path);
    if (!content.status.Ok()) return std::nullopt;
    return std::move(content.bytes);
  }
  bool ReplaceWhole(const std::string& path, std::string_view bytes) {
    return Replace(path, bytes).Ok();
  }
  bool CreateNew(const std::string& path, std::string_view bytes) {
    return Create(path, bytes).Ok();
  }
};

}  // namespace tabulor
