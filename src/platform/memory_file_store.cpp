/*
 * Imitates a file system with maps from path to bytes, problem and permission bits. A listed
 * problem is checked before anything else, so it wins over the other failures, and a failed write
 * leaves the stored files unchanged.
 */
#include "platform/memory_file_store.hpp"

#include <cerrno>

namespace tabulor {

FileContent MemoryFileStore::Read(const std::string& path) {
  if (auto problem = problems.find(path); problem != problems.end()) {
    return {"", {problem->second, 0}};
  }
  auto found = files.find(path);
  if (found == files.end()) return {"", {FileProblem::kNotFound, ENOENT}};
  return {found->second, {}};
}

FileStatus MemoryFileStore::Replace(const std::string& path, std::string_view bytes) {
  // Counted before any check, so refused attempts are included.
  ++writes;
  if (auto problem = problems.find(path); problem != problems.end()) return {problem->second, 0};
  if (path.empty()) return {FileProblem::kWriteFailed, ENOENT};
  if (failWrites) return {FileProblem::kWriteFailed, ENOSPC};
  files[path] = std::string(bytes);
  return {};
}

FileStatus MemoryFileStore::Create(const std::string& path, std::string_view bytes) {
  ++writes;
  if (auto problem = problems.find(path); problem != problems.end()) return {problem->second, 0};
  if (path.empty()) return {FileProblem::kWriteFailed, ENOENT};
  // Tested before failWrites, so an existing path reports kExists even when writes are set to
  // fail.
  if (files.count(path) != 0) return {FileProblem::kExists, EEXIST};
  if (failWrites) return {FileProblem::kWriteFailed, ENOSPC};
  files[path] = std::string(bytes);
  return {};
}

FileStatus MemoryFileStore::CreateWithPermissionsOf(const std::string& path, std::string_view bytes,
                                                    const std::string& model) {
  // A model found in neither map leaves the new file readable and writable by its owner alone.
  unsigned mode = 0600;
  if (auto listed = permissions.find(model); listed != permissions.end()) {
    mode = listed->second;
  } else if (files.count(model) != 0) {
    mode = 0644;
  }
  FileStatus status = Create(path, bytes);
  // Recorded only on success, so a refused create cannot alter the bits of a file already there.
  if (status.Ok()) permissions[path] = mode;
  return status;
}

}  // namespace tabulor
