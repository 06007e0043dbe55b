/*
 * Translates between key scripts and DOS keystroke texts in both directions. Parsing cuts the
 * script into bracketed names and single characters, and formatting turns one keystroke back into
 * such a piece. Both directions share the name table and the function-key formula, so a change to
 * either affects reading and printing alike. An empty string stands for an idle poll throughout.
 */
#include "platform/key_notation.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/key_codes.hpp"

namespace tabulor {
namespace {

// Holds pointers to the key constants, and formatting takes the first match, so the order decides
// which name a shared code prints as.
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

// F1 to F10 are scan codes 59 to 68; F11 and F12 came later and are 133 and 134.
constexpr int kFunctionKeys = 12;
// For example, 10 gives 58 + 10 = 68 and 11 gives 122 + 11 = 133.
int FunctionKeyScan(int n) {
  return n <= 10 ? 58 + n : 122 + n;
}

// The whole of text as a code from 0 to 255.
std::optional<int> Code(std::string_view text) {
  int code = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, code);
  // Empty text and overflow set the error, trailing characters leave stop short of end, and "-5"
  // or "256" fails the range test.
  if (error != std::errc{} || stop != end || code < 0 || code > 255) return std::nullopt;
  return code;
}

std::string KeyForName(std::string_view name) {
  for (const auto& [text, key] : NamedKeys()) {
    if (text == name) return *key;
  }
  if (name == "lt") return "<";
  if (name == "idle") return "";
  if (name.starts_with('f')) {
    const std::optional<int> n = Code(name.substr(1));
    // A name such as "f13" fails here and reaches the throw at the end.
    if (n && *n >= 1 && *n <= kFunctionKeys) return keys::Extended(FunctionKeyScan(*n));
  } else if (name.starts_with("#0#")) {
    // This prefix is tested before the plain "#", where "0#59" would stop at the second "#" and be
    // refused.
    if (const std::optional<int> scan = Code(name.substr(3))) return keys::Extended(*scan);
  } else if (name.starts_with('#')) {
    if (const std::optional<int> code = Code(name.substr(1)))
      return std::string(1, static_cast<char>(*code));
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
      // For "<f1>a", close is 3, the name is the 2 characters from index 1, and reading goes on at
      // index 4.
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
  // A bare "<" would open a name when parsed again.
  if (key == "<") return "<lt>";
  if (key.size() == 1) {
    // Unsigned, so that codes from 128 up print as positive numbers: byte 0xE1 becomes <#225>.
    auto code = static_cast<unsigned char>(key[0]);
    if (code >= 32 && code <= 126) return key;
    return "<#" + std::to_string(code) + ">";
  }
  if (key.size() == 2 && key[0] == '\0') {
    const int scan = static_cast<unsigned char>(key[1]);
    // Scan 133 is found at n = 11 and prints as <f11>; scan 30 matches no function key and prints
    // as <#0#30>.
    for (int n = 1; n <= kFunctionKeys; ++n) {
      if (FunctionKeyScan(n) == scan) return "<f" + std::to_string(n) + ">";
    }
    return "<#0#" + std::to_string(scan) + ">";
  }
  // Not one keystroke: each byte on its own.
  std::string out;
  for (char c : key)
    out += "<#" + std::to_string(static_cast<unsigned char>(c)) + ">";
  return out;
}

}  // namespace tabulor
