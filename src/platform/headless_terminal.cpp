/*
 * Feeds each wait for a key from two queues, with no real waiting: typed-ahead keys go first, then
 * the script, which the key source refills one key at a time.
 */
#include "platform/headless_terminal.hpp"

#include "platform/key_notation.hpp"

namespace tabulor {

void HeadlessTerminal::Type(std::string_view notation) {
  TypeKeys(ParseKeys(notation));
}

void HeadlessTerminal::TypeKeys(const std::vector<std::string>& keys) {
  script_.insert(script_.end(), keys.begin(), keys.end());
}

void HeadlessTerminal::TypeAhead(std::string_view notation) {
  std::vector<std::string> keys = ParseKeys(notation);
  typedAhead_.insert(typedAhead_.end(), keys.begin(), keys.end());
}

std::string HeadlessTerminal::WaitKeyWithin(const Screen& screen, int timeoutMs) {
  lastTimeoutMs_ = timeoutMs;
  shown_ = screen;
  for (;;) {
    // Chosen anew on each pass, since a skipped idle may have been the last typed-ahead entry.
    std::deque<std::string>& from = typedAhead_.empty() ? script_ : typedAhead_;
    // An empty `from` means both queues are empty, so it refers to script_ and sees the key pushed
    // there.
    if (from.empty() && source_) {
      std::optional<std::string> next = source_(screen);
      if (next) script_.push_back(std::move(*next));
    }
    if (from.empty()) throw RunStopped("key script ended");
    std::string key = std::move(from.front());
    from.pop_front();
    // A wait without an end never runs out: an <idle> cannot answer it.
    if (!key.empty() || timeoutMs >= 0) return key;
  }
}

void HeadlessTerminal::Show(const Screen& screen) {
  shown_ = screen;
}

}  // namespace tabulor
