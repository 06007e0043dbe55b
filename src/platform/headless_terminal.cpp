#include "platform/headless_terminal.hpp"

#include "platform/key_notation.hpp"

namespace tabulor {

void HeadlessTerminal::Type(std::string_view notation) {
  TypeKeys(ParseKeys(notation));
}

void HeadlessTerminal::TypeKeys(const std::vector<std::string>& keys) {
  script_.insert(script_.end(), keys.begin(), keys.end());
}

std::string HeadlessTerminal::PollKey(const Screen& screen) {
  if (script_.empty() && source_) {
    std::optional<std::string> next = source_(screen);
    if (next) script_.push_back(std::move(*next));
  }
  if (script_.empty()) throw RunStopped("key script ended");
  std::string key = std::move(script_.front());
  script_.pop_front();
  return key;
}

}  // namespace tabulor
