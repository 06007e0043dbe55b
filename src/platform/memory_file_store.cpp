#include "platform/memory_file_store.hpp"

namespace tabulor {

std::optional<std::string> MemoryFileStore::ReadWhole(const std::string& path) {
  auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

bool MemoryFileStore::ReplaceWhole(const std::string& path, std::string_view bytes) {
  ++writes;
  if (failWrites || path.empty()) return false;
  files[path] = std::string(bytes);
  return true;
}

bool MemoryFileStore::CreateNew(const std::string& path, std::string_view bytes) {
  ++writes;
  if (failWrites || path.empty() || files.count(path) != 0) return false;
  files[path] = std::string(bytes);
  return true;
}

}  // namespace tabulor
