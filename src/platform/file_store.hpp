#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// Whole-file access by the names the user types or the program knows.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content, or nothing when the file cannot be opened or read.
  virtual std::optional<std::string> ReadWhole(const std::string& path) = 0;
  // Writes a temporary file beside the target and renames it over the target, so a failed write
  // leaves the old file intact. False on any failure.
  virtual bool ReplaceWhole(const std::string& path, std::string_view bytes) = 0;
  // Creates a new file; false when it exists already or cannot be written.
  virtual bool CreateNew(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace tabulor
