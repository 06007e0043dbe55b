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
  if (files.count(path) != 0) return {FileProblem::kExists, EEXIST};
  if (failWrites) return {FileProblem::kWriteFailed, ENOSPC};
  files[path] = std::string(bytes);
  return {};
}

}  // namespace tabulor
