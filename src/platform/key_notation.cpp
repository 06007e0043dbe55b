#include "platform/key_notation.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/key_codes.hpp"

namespace tabulor {
namespace {

const std::array<std::pair<std::string_view, const std::string*>, 17>& NamedKeys() {
  static const std::array<std::pair<std::string_view, const std::string*>, 17> names{{
      {"ret", &keys::kReturn},
      {"esc", &keys::kEscape},
      {"bs", &keys::kBackspace},
      {"up", &keys::kUp},
      {"down", &keys::kDown},
      {"left", &keys::kLeft},
      {"right", &keys::kRight},
      {"pgup", &keys::kPageUp},
      {"pgdn", &keys::kPageDown},
      {"home", &keys::kHome},
      {"end", &keys::kEnd},
      {"ins", &keys::kInsert},
      {"del", &keys::kDelete},
      {"a-right", &keys::kAltRight},
      {"a-down", &keys::kAltDown},
      {"a-left", &keys::kAltLeft},
      {"a-up", &keys::kAltUp},
  }};
  return names;
}

std::string KeyForName(std::string_view name) {
  for (const auto& [text, key] : NamedKeys()) {
    if (text == name) return *key;
  }
  if (name == "lt") return "<";
  if (name == "idle") return "";
  if (name.size() >= 2 && name[0] == 'f') {
    int n = std::stoi(std::string(name.substr(1)));
    if (n >= 1 && n <= 10) return keys::Function(n);
  }
  if (name.size() >= 2 && name[0] == '#') {
    int code = std::stoi(std::string(name.substr(1)));
    if (code >= 0 && code <= 255) return std::string(1, static_cast<char>(code));
  }
  throw std::invalid_argument("unknown key name <" + std::string(name) + ">");
}

}  // namespace

std::vector<std::string> ParseKeys(std::string_view notation) {
  std::vector<std::string> result;
  std::size_t i = 0;
  while (i < notation.size()) {
    if (notation[i] == '<') {
      std::size_t close = notation.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in key script");
      result.push_back(KeyForName(notation.substr(i + 1, close - i - 1)));
      i = close + 1;
    } else {
      result.emplace_back(1, notation[i]);
      ++i;
    }
  }
  return result;
}

std::string FormatKey(const std::string& key) {
  if (key.empty()) return "<idle>";
  for (const auto& [text, named] : NamedKeys()) {
    // Backspace and Alt+Up share code 8; both print as <bs>.
    if (*named == key) return "<" + std::string(text) + ">";
  }
  if (key.size() == 2 && key[0] == '\0' && key[1] >= 59 && key[1] <= 68) {
    return "<f" + std::to_string(key[1] - 58) + ">";
  }
  if (key == "<") return "<lt>";
  if (key.size() == 1) {
    auto code = static_cast<unsigned char>(key[0]);
    if (code >= 32 && code <= 126) return key;
    return "<#" + std::to_string(code) + ">";
  }
  std::string out;
  for (char c : key)
    out += "<#" + std::to_string(static_cast<unsigned char>(c)) + ">";
  return out;
}

}  // namespace tabulor
