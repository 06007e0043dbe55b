#include "records/csv_numbers.hpp"

#include <utility>

#include "text/number_text.hpp"

namespace tabulor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads text from position i on; each step takes what it names and says whether it was there.
struct Reader {
  std::string_view text;
  std::size_t i = 0;

  bool AtEnd() const { return i == text.size(); }
  bool Take(char c) {
    if (i < text.size() && text[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  std::string_view Sign() {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text.substr(i++, 1);
    return {};
  }
  std::string_view Digits() {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i]))
      ++i;
    return text.substr(from, i - from);
  }
  // 1 to 3 digits, then groups of exactly three, each after the separator; at least one group.
  // Whether there is such a run: i after it, or where it was when there is none.
  bool Groups(char separator) {
    const std::size_t from = i;
    const std::size_t lead = Digits().size();
    bool grouped = lead >= 1 && lead <= 3;
    int groups = 0;
    while (grouped && Take(separator)) {
      grouped = Digits().size() == 3;
      ++groups;
    }
    if (grouped && groups > 0) return true;
    i = from;
    return false;
  }
};

// The number as a complete number, or none when it lies beyond double range.
std::optional<std::string> Complete(std::string number) {
  if (!IsCompleteNumber(number)) return std::nullopt;
  return number;
}

}  // namespace

bool IsMissingMarker(std::string_view text) {
  for (std::string_view marker : {"NA", "N/A", "#N/A", "NaN", "nan", "NULL", "null"}) {
    if (text == marker) return true;
  }
  return false;
}

// The text is checked before any number is made of it: most cells are no such number.
std::optional<std::string> GroupedNumber(std::string_view text) {
  Reader r{text};
  r.Sign();
  if (!r.Groups(',')) return std::nullopt;
  if (r.Take('.') && r.Digits().empty()) return std::nullopt;
  if (!r.AtEnd()) return std::nullopt;
  std::string number;
  for (char c : text) {
    if (c != ',') number += c;
  }
  return Complete(std::move(number));
}

std::optional<DecimalComma> DecimalCommaNumber(std::string_view text) {
  Reader r{text};
  DecimalComma result;
  r.Sign();
  result.grouped = r.Groups('.');
  const bool wholeDigits = result.grouped || !r.Digits().empty();
  if (r.Take(',')) {
    if (r.Digits().empty()) return std::nullopt;
  } else if (!wholeDigits) {
    return std::nullopt;
  }
  if (r.Take('e') || r.Take('E')) {
    r.Sign();
    if (r.Digits().empty()) return std::nullopt;
  }
  if (!r.AtEnd()) return std::nullopt;
  // Points only part thousands here: the comma is the point, and the exponent is written E.
  std::string number;
  for (char c : text) {
    if (c == ',') {
      number += '.';
    } else if (c == 'e') {
      number += 'E';
    } else if (c != '.') {
      number += c;
    }
  }
  std::optional<std::string> complete = Complete(std::move(number));
  if (!complete) return std::nullopt;
  result.number = std::move(*complete);
  return result;
}

bool ReadsAsNumberOrMissing(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return IsCompleteNumber(text) || IsMissingMarker(text) || GroupedNumber(text) ||
         DecimalCommaNumber(text);
}

}  // namespace tabulor
