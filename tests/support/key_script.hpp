#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_notation.hpp"
#include "platform/screen.hpp"
#include "support/headless_program.hpp"

namespace tabulor::testing {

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

// Runs the call answering each key request with Return, and gives the row's text at the first
// request that finds it not blank (what a refusal shows while it waits for its key); the request
// after that ends the run.
inline std::string RowWhileWaiting(HeadlessProgram& hp, int row, const std::function<void()>& run) {
  std::string text;
  hp.terminal.SetKeySource([&](const Screen&) -> std::optional<std::string> {
    if (!text.empty()) return std::nullopt;
    text = hp.Row(row);
    return std::string("\r");
  });
  run();
  return text;
}

}  // namespace tabulor::testing
