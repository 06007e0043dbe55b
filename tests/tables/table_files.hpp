#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_file_store.hpp"
#include "platform/posix_file_store.hpp"

namespace tabulor::testing {

inline constexpr std::array<const char*, 4> kTableFileNames = {"T.Tbl", "F1.Tbl", "F5.Tbl",
                                                               "ChiSqr.Tbl"};

// A table file as shipped in data/.
inline std::string ShippedTableFile(const std::string& name) {
  PosixFileStore files;
  std::optional<std::string> bytes = files.ReadWhole(TABULOR_SOURCE_DIR "/data/" + name);
  return bytes.value_or("");
}

// The four shipped files in memory, in the directory (or the current one for "").
inline void AddShippedTableFiles(MemoryFileStore& files, const std::string& directory = "") {
  for (const char* name : kTableFileNames) {
    files.files[directory.empty() ? name : directory + "/" + name] = ShippedTableFile(name);
  }
}

// The lines of a file with CR LF line ends, and back.
inline std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

}  // namespace tabulor::testing
