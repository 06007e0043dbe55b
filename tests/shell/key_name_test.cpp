/*
 * Runs a table of raw key strings through KeyName and compares the text that KeyNameText gives for
 * the result. The rows cover control codes, the extended keys from the keys namespace, and keys
 * that must come out as None. A failure is labelled with what FormatKey makes of the key.
 */
#include "shell/key_name.hpp"

#include <gtest/gtest.h>

#include "platform/key_codes.hpp"
#include "platform/key_notation.hpp"

namespace tabulor {
namespace {

TEST(KeyName, NamesEveryKeyInTheOrderOfItsTests) {
  struct Case {
    std::string key;
    std::string name;
  };
  // Length counts differently by row: two Ctrl-Z characters still give Undo, while a second
  // character turns Return or Escape into None.
  const Case cases[] = {
      {"\r", "Return"},
      {"\x1b", "Escape"},
      {"\x08", "AltUpArrow"},  // Backspace delivers code 8 as well
      {"\x06", "AltRightArrow"},
      {"\x02", "AltDownArrow"},
      {"\x04", "AltLeftArrow"},
      {keys::kUp, "UpArrow"},
      {keys::kLeft, "LeftArrow"},
      {keys::kDown, "DownArrow"},
      {keys::kRight, "RightArrow"},
      {keys::kPageUp, "PageUp"},
      {keys::kPageDown, "PageDown"},
      {keys::kHome, "Home"},
      {keys::kEnd, "End"},
      {keys::kDelete, "Delete"},
      {keys::kInsert, "Insert"},
      {keys::Function(1), "Help"},
      {"\x1a", "Undo"},  // Ctrl-Z
      {"\x19", "Redo"},  // Ctrl-Y
      {"a", "None"},
      {"7", "None"},
      {"\x01", "None"},
      {"\x1a\x1a", "Undo"},  // like the Alt codes, named by the first character
      {keys::Function(2), "None"},
      {keys::Function(10), "None"},
      {keys::Extended(133), "None"},
      // Only exactly one character 13 or 27 counts.
      {"\r\r", "None"},
      {"\x1b[", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatKey(c.key));
    EXPECT_EQ(KeyNameText(KeyName(c.key)), c.name);
  }
}

}  // namespace
}  // namespace tabulor
