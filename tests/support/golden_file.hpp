#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tabulor::testing {

// The golden text tests/<folder>/golden/<name>: a screen's rows 1 to 24 as UTF-8 lines with
// trailing blanks trimmed, as RowsUtf8 gives them; empty when the file is missing.
inline std::string ReadGolden(std::string_view folder, std::string_view name) {
  std::ifstream in(std::string(TABULOR_SOURCE_DIR "/tests/") + std::string(folder) + "/golden/" +
                   std::string(name));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tabulor::testing
