#pragma once

#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_notation.hpp"
#include "platform/screen.hpp"
#include "support/headless_program.hpp"
#include "support/screen_text.hpp"

namespace tabulor::testing {

// A golden screen under tests/, rows 1 to 24 as UTF-8 lines with trailing blanks trimmed.
inline std::string ReadGolden(std::string_view relativePath) {
  std::ifstream in(std::string(TABULOR_SOURCE_DIR "/tests/") + std::string(relativePath));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays the key segments one after another and keeps the screen as it stands whenever the
// program asks for the first key of the second and each later segment (those must not be
// empty). When all keys are used the run ends.
inline void PlayWithNotes(HeadlessProgram& hp, const std::vector<std::string_view>& segments,
                          std::vector<Screen>& notes) {
  std::deque<std::pair<std::string, bool>> keys;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    std::vector<std::string> parsed = ParseKeys(segments[i]);
    for (std::size_t j = 0; j < parsed.size(); ++j)
      keys.emplace_back(parsed[j], i > 0 && j == 0);
  }
  hp.terminal.SetKeySource(
      [&notes, keys = std::move(keys)](const Screen& screen) mutable -> std::optional<std::string> {
        if (keys.empty()) return std::nullopt;
        auto [key, note] = std::move(keys.front());
        keys.pop_front();
        if (note) notes.push_back(screen);
        return key;
      });
}

}  // namespace tabulor::testing
