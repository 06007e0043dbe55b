/*
 * Recognizes numbers in CSV text and prepares fields for writing. GuardFormula and UnguardFormula
 * are a pair: the second takes off what the first adds, so a text comes back unchanged. CsvField
 * quotes a field that holds a delimiter, quote or line break or has blanks at its ends, and
 * Cp437TextToUtf8 converts byte by byte.
 */
#include "dataset/csv_text.hpp"

#include <charconv>
#include <system_error>

#include "platform/cp437.hpp"

namespace tabulor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsFormulaStart(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@';
}

std::string_view Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Blanks around the number are allowed, but nothing else may be left over: 12, .5, 5. and 1e3
// pass, while a lone sign, a lone point, 1e and 1 2 fail.
bool IsCompleteNumber(std::string_view text) {
  std::string_view t = Trimmed(text);
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t from = i;
    while (i < t.size() && IsDigit(t[i]))
      ++i;
    return i - from;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != t.size()) return false;
  // The syntax is that of from_chars, which then tells whether a double holds the value.
  if (t.front() == '+') t.remove_prefix(1);
  double value = 0;
  // A value too large for a double, such as 1e999, comes back as result_out_of_range and is
  // refused.
  return std::from_chars(t.data(), t.data() + t.size(), value).ec == std::errc();
}

std::string GuardFormula(std::string_view text) {
  // A leading apostrophe is doubled too; otherwise the text '=x would come back from
  // UnguardFormula as =x.
  if (!text.empty() && (IsFormulaStart(text.front()) || text.front() == '\'')) {
    return "'" + std::string(text);
  }
  return std::string(text);
}

std::string UnguardFormula(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\'' && (IsFormulaStart(text[1]) || text[1] == '\'')) {
    return std::string(text.substr(1));
  }
  return std::string(text);
}

std::string CsvField(std::string_view text, char delimiter) {
  bool quoted = text.find_first_of(std::string{'"', '\r', '\n', delimiter}) != std::string::npos ||
                (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    // A quote inside the field is doubled: a"b becomes "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (char c : text)
    utf8 += Cp437ToUtf8(static_cast<unsigned char>(c));
  return utf8;
}

}  // namespace tabulor
