/*
 * Checks that FormatKey and ParseKeys are inverses, first over the full set of keys and then
 * against fixed spellings. The later tests use ParseKeys alone, on a whole script and on malformed
 * names. Keys are byte strings that may hold a zero byte, so they travel as std::string.
 */
#include "platform/key_notation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/key_codes.hpp"

namespace tabulor {
namespace {

// Every keystroke the program can be given: each one-byte key, and code 0 with each scan code.
std::vector<std::string> EveryKey() {
  std::vector<std::string> all;
  for (int code = 0; code <= 255; ++code)
    all.emplace_back(1, static_cast<char>(code));
  for (int scan = 0; scan <= 255; ++scan)
    all.push_back(keys::Extended(scan));
  return all;
}

TEST(KeyNotation, EveryKeyComesBackWholeFromItsNotation) {
  std::string lost;
  int keysTried = 0;
  for (const std::string& key : EveryKey()) {
    ++keysTried;
    const std::string notation = FormatKey(key);
    // Comparing with a one-element list also catches a notation that parses into several keys.
    // Failures are gathered, so one run names them all.
    if (ParseKeys(notation) != std::vector<std::string>{key}) lost += notation + " ";
  }
  // 256 one-byte keys plus 256 scan codes; an empty or shortened list would otherwise pass
  // unnoticed.
  EXPECT_EQ(512, keysTried);
  EXPECT_EQ("", lost);
}

TEST(KeyNotation, NamesTheKeysAScriptTypes) {
  struct Case {
    std::string key;
    std::string notation;
  };
  // The zero key is built with a count, since the literal "\0" would convert to an empty string.
  const Case cases[] = {
      {"a", "a"},
      {" ", " "},
      {"<", "<lt>"},
      {"\r", "<ret>"},
      {"\x1b", "<esc>"},
      // Backspace and Alt+Up are both code 8.
      {"\x08", "<bs>"},
      {"\x06", "<a-right>"},
      {std::string(1, '\0'), "<#0>"},
      {"\x7f", "<#127>"},
      {"\xff", "<#255>"},
      {keys::kUp, "<up>"},
      {keys::kDelete, "<del>"},
      {keys::Function(1), "<f1>"},
      {keys::Function(10), "<f10>"},
      // F11 and F12 are scan codes 133 and 134, after the Alt codes.
      {keys::Extended(133), "<f11>"},
      {keys::Extended(134), "<f12>"},
      {keys::Extended(16), "<#0#16>"},  // Alt+Q
      {keys::Extended(0), "<#0#0>"},
      {keys::Extended(255), "<#0#255>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    EXPECT_EQ(c.notation, FormatKey(c.key));
    EXPECT_EQ(std::vector<std::string>{c.key}, ParseKeys(c.notation));
  }
}

TEST(KeyNotation, AScriptIsItsKeysInOrder) {
  // <idle> yields an empty string in its place, and a > outside a name stands for itself.
  const std::vector<std::string> expected = {
      "A", "G", "E", keys::kReturn, keys::Extended(133), keys::Extended(16), "<", "", ">"};
  EXPECT_EQ(expected, ParseKeys("AGE<ret><f11><#0#16><lt><idle>>"));
}

TEST(KeyNotation, RefusesNamesItDoesNotKnow) {
  // <f0> and <f13> lie just outside the function keys, #256 just past a byte, and <#1#2> gives a
  // scan code to a code other than 0.
  for (const char* notation : {"<nope>", "<ret", "<f0>", "<f13>", "<f1x>", "<#>", "<#256>", "<#-1>",
                               "<#1#2>", "<#0#256>", "<#0#>", "<>"}) {
    SCOPED_TRACE(notation);
    EXPECT_THROW(ParseKeys(notation), std::invalid_argument);
  }
}

}  // namespace
}  // namespace tabulor
