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
// In a script, <idle> is a wait that ran out without a key; a wait without a timeout passes
// over it, as a real one never runs out.
class HeadlessTerminal : public Terminal {
 public:
  HeadlessTerminal() = default;
  explicit HeadlessTerminal(std::string_view notation) { Type(notation); }

  // Appends keys in the notation of key_notation.hpp.
  void Type(std::string_view notation);
  void TypeKeys(const std::vector<std::string>& keys);
  // Keys typed while the program is busy with a long step: they come before the script unless
  // DiscardTypeahead drops them first.
  void TypeAhead(std::string_view notation);

  // Asked for the next key whenever the script is empty; nothing ends the run.
  using KeySource = std::function<std::optional<std::string>(const Screen&)>;
  void SetKeySource(KeySource source) { source_ = std::move(source); }

  std::string WaitKeyWithin(const Screen& screen, int timeoutMs) override;
  void Show(const Screen& screen) override;
  void DiscardTypeahead() override { typedAhead_.clear(); }
  void Beep() override { ++beeps_; }

  int Beeps() const { return beeps_; }
  std::size_t KeysLeft() const { return script_.size(); }
  // The timeout of the latest wait for a key, -1 for none.
  int LastTimeoutMs() const { return lastTimeoutMs_; }
  // What a real terminal would show now: the screen of the latest wait or Show.
  const Screen& Shown() const { return shown_; }

 private:
  std::deque<std::string> script_;
  std::deque<std::string> typedAhead_;
  KeySource source_;
  Screen shown_;
  int beeps_ = 0;
  int lastTimeoutMs_ = -1;
};

}  // namespace tabulor
