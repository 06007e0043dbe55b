#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal.hpp"

namespace tabulor {

// The terminal of the tests: keys come from a script, the beeps are counted, and the screen is
// read from the console model itself. When the script runs out the run ends (RunStopped).
class HeadlessTerminal : public Terminal {
 public:
  HeadlessTerminal() = default;
  explicit HeadlessTerminal(std::string_view notation) { Type(notation); }

  // Appends keys in the notation of key_notation.hpp.
  void Type(std::string_view notation);
  void TypeKeys(const std::vector<std::string>& keys);

  // Asked for the next key whenever the script is empty; nothing ends the run.
  using KeySource = std::function<std::optional<std::string>(const Screen&)>;
  void SetKeySource(KeySource source) { source_ = std::move(source); }

  std::string PollKey(const Screen& screen) override;
  void Beep() override { ++beeps_; }

  int Beeps() const { return beeps_; }
  std::size_t KeysLeft() const { return script_.size(); }

 private:
  std::deque<std::string> script_;
  KeySource source_;
  int beeps_ = 0;
};

}  // namespace tabulor
