/*
 * Converts the text of single CSV fields between its forms in a file, in the program and on a
 * terminal. GuardFormula and UnguardFormula are a pair and must change together, as the second
 * undoes what the first adds. Utf8ToCp437 and EscapeControlCodes both walk their text with
 * CharacterAt, which leaves the judgement of what is valid UTF-8 to Utf8CharacterLength. The
 * functions share constant tables but no changing state, so each result depends on the arguments
 * alone.
 */
#include "records/csv_text.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"
#include "records/csv_numbers.hpp"
#include "text/number_text.hpp"

namespace tabulor {
namespace {

bool IsFormulaStart(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@';
}

// Canonical compositions whose result the code page has: a letter and a combining accent (the
// decomposed forms of the code page's accented letters), and the signs that stand for a letter.
struct Composition {
  char32_t base;
  char32_t mark;
  char32_t letter;
};
constexpr Composition kCompositions[] = {
    {U'C', 0x327, 0xC7}, {U'u', 0x308, 0xFC}, {U'e', 0x301, 0xE9}, {U'a', 0x302, 0xE2},
    {U'a', 0x308, 0xE4}, {U'a', 0x300, 0xE0}, {U'a', 0x30A, 0xE5}, {U'c', 0x327, 0xE7},
    {U'e', 0x302, 0xEA}, {U'e', 0x308, 0xEB}, {U'e', 0x300, 0xE8}, {U'i', 0x308, 0xEF},
    {U'i', 0x302, 0xEE}, {U'i', 0x300, 0xEC}, {U'A', 0x308, 0xC4}, {U'A', 0x30A, 0xC5},
    {U'E', 0x301, 0xC9}, {U'o', 0x302, 0xF4}, {U'o', 0x308, 0xF6}, {U'o', 0x300, 0xF2},
    {U'u', 0x302, 0xFB}, {U'u', 0x300, 0xF9}, {U'y', 0x308, 0xFF}, {U'O', 0x308, 0xD6},
    {U'U', 0x308, 0xDC}, {U'a', 0x301, 0xE1}, {U'i', 0x301, 0xED}, {U'o', 0x301, 0xF3},
    {U'u', 0x301, 0xFA}, {U'n', 0x303, 0xF1}, {U'N', 0x303, 0xD1},
};
constexpr std::pair<char32_t, char32_t> kEquivalents[] = {
    {0x2126, 0x3A9},  // ohm sign: capital omega
    {0x212B, 0xC5},   // angstrom sign: A with ring above
    {0x212A, U'K'},   // kelvin sign
    {0x37E, U';'},    // Greek question mark
    {0x387, 0xB7},    // Greek ano teleia: middle dot
    {0x1FEF, U'`'},   // Greek varia
};

// The character at the start of text and its length in bytes; length 0 when it is no UTF-8.
struct Character {
  char32_t code = 0;
  std::size_t length = 0;
};
Character CharacterAt(std::string_view text) {
  if (text.empty()) return {};
  auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  std::size_t length = Utf8CharacterLength(text);
  // DecodeUtf8 is given only bytes that have passed the check.
  if (length == 0) return {};
  return {DecodeUtf8(text.substr(0, length)), length};
}

// The code page 437 byte of one character, the ASCII controls aside.
std::optional<char> Cp437Code(char32_t code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  if (code < 128) return std::nullopt;
  for (const auto& [sign, letter] : kEquivalents) {
    // Goes one level deep at most, since no replacement in the table is itself a sign listed
    // there: 0x2126 becomes 0x3A9, which is then looked up in the upper half.
    if (code == sign) return Cp437Code(letter);
  }
  std::optional<unsigned char> upper = Cp437UpperHalfCode(code);
  if (!upper) return std::nullopt;
  return static_cast<char>(*upper);
}

std::optional<char32_t> Composed(char32_t base, char32_t mark) {
  for (const Composition& composition : kCompositions) {
    if (composition.base == base && composition.mark == mark) return composition.letter;
  }
  return std::nullopt;
}

bool IsCombiningMark(char32_t code) {
  return code >= 0x300 && code <= 0x36f;
}

bool IsPrintableAsciiByte(char c) {
  return c >= ' ' && c <= '~';
}

bool IsControlCode(char32_t code) {
  return code < 32 || (code >= 127 && code < 160);
}

}  // namespace

std::string GuardFormula(std::string_view text) {
  // The number check lets "-1.5" through unchanged, while "-x" becomes "'-x". A leading apostrophe
  // is doubled, "'a" to "''a", so that it is not taken for a guard later.
  const bool formula = !text.empty() && IsFormulaStart(text.front()) && !IsCompleteNumber(text);
  if (formula || text.starts_with('\'')) return "'" + std::string(text);
  return std::string(text);
}

// Takes off one apostrophe at most: "''a" gives "'a", "'-x" gives "-x" and "'12" gives "12", but
// "'tis" stays whole. The result is a view into the argument's characters, so these must live as
// long as it is used.
std::string_view UnguardFormula(std::string_view text) {
  // A lone apostrophe stays, and rest below is never empty when its front is read.
  if (text.size() < 2 || text.front() != '\'') return text;
  const std::string_view rest = text.substr(1);
  if (IsFormulaStart(rest.front()) || rest.front() == '\'' || ReadsAsNumberOrMissing(rest)) {
    return rest;
  }
  return text;
}

bool NeedsQuotes(std::string_view text, char delimiter) {
  return text.find_first_of(std::string{'"', '\r', '\n', delimiter}) != std::string::npos ||
         (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

std::string CsvField(std::string_view text, char delimiter, bool always) {
  if (!always && !NeedsQuotes(text, delimiter)) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::size_t Utf8CharacterLength(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.empty()) return 0;
  auto lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                       : lead >= 0xe0 && lead <= 0xef ? 3
                       : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                      : 0;
  // The size is compared before the loop reads the following bytes, so a character cut off at the
  // end of text counts as invalid.
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  char32_t code = DecodeUtf8(text.substr(0, length));
  // The lead byte alone does not settle validity: E0 80 80 decodes to 0, below the 0x800 that
  // three bytes need, ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000, past the last
  // code.
  bool shortest = code >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
  bool scalar = code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
  return shortest && scalar ? length : 0;
}

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsPrintableAsciiByte);
}

Cp437Conversion Utf8ToCp437(std::string_view utf8) {
  Cp437Conversion cell;
  // Printable ASCII goes as it is, up to the character before the first other byte, which may
  // be a combining mark for it.
  std::size_t i = static_cast<std::size_t>(
      std::find_if_not(utf8.begin(), utf8.end(), IsPrintableAsciiByte) - utf8.begin());
  // For "Cafe" followed by U+0301, the first other byte is at 4, so only "Caf" is copied and the e
  // is read again along with its accent. All-ASCII text is copied whole and skips the loop.
  if (i < utf8.size() && i > 0) --i;
  cell.text.reserve(utf8.size());
  cell.text.assign(utf8.substr(0, i));
  while (i < utf8.size()) {
    // Comes before the general case, where a line break would be a control code and turn into a
    // question mark.
    if (utf8[i] == '\r' || utf8[i] == '\n') {
      cell.text += ' ';
      cell.lineBreak = true;
      i += utf8.substr(i, 2) == "\r\n" ? 2 : 1;
      continue;
    }
    Character character = CharacterAt(utf8.substr(i));
    if (character.length == 0) {
      cell.text += '?';
      cell.unknown = true;
      // Moves on by a single byte, so that a valid character right after a bad byte is still read.
      ++i;
      continue;
    }
    i += character.length;
    // Control codes would shift the columns of the data set file.
    std::optional<char> code = Cp437Code(character.code);
    // At the end of the text this has length 0. A mark that forms no listed letter is not consumed
    // here: x and U+0301 give "x?", the mark being replaced in the next turn. Where it does form
    // one, the letter's code replaces the base's, and both characters become one byte.
    Character next = CharacterAt(utf8.substr(i));
    if (next.length > 0 && IsCombiningMark(next.code)) {
      if (std::optional<char32_t> letter = Composed(character.code, next.code)) {
        code = Cp437Code(*letter);
        i += next.length;
      }
    }
    cell.text += code.value_or('?');
    cell.unknown = cell.unknown || !code;
  }
  return cell;
}

// The result is for showing only: a backslash in the text is not escaped, so it cannot be turned
// back with certainty.
std::string EscapeControlCodes(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  auto escape = [&](std::string_view bytes) {
    for (char c : bytes) {
      auto byte = static_cast<unsigned char>(c);
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    Character character = CharacterAt(text.substr(i));
    std::size_t length = character.length == 0 ? 1 : character.length;
    std::string_view bytes = text.substr(i, length);
    // A control code of two bytes is escaped byte by byte: U+0085 becomes \xc2\x85, and the escape
    // character becomes \x1b.
    if (character.length == 0 || IsControlCode(character.code)) {
      escape(bytes);
    } else {
      shown += bytes;
    }
    i += length;
  }
  return shown;
}

}  // namespace tabulor
