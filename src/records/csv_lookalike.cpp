/*
 * Decides whether a file is treated as CSV: its name's ending is tried first, in any case of
 * letters, and its content only when that fails.
 */
#include "records/csv_lookalike.hpp"

#include <algorithm>
#include <cctype>

namespace tabulor {

bool LooksLikeCsv(std::string_view name, std::string_view bytes) {
  constexpr std::string_view kExtension = ".csv";
  if (name.size() >= kExtension.size() &&
      std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
    return true;
  }
  // Without a line feed, find gives npos and substr takes all the bytes.
  const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
  return firstLine.find_first_of(",;\t") != std::string_view::npos;
}

}  // namespace tabulor
