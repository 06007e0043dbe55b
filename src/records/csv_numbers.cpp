#include "records/csv_numbers.hpp"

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
  // The digits without separators, or none (and i where it was) when there is no such run.
  std::optional<std::string> Groups(char separator) {
    const std::size_t from = i;
    std::string digits(Digits());
    if (digits.empty() || digits.size() > 3) {
      i = from;
      return std::nullopt;
    }
    int groups = 0;
    while (i < text.size() && text[i] == separator) {
      ++i;
      std::string_view group = Digits();
      if (group.size() != 3) {
        i = from;
        return std::nullopt;
      }
      digits += group;
      ++groups;
    }
    if (groups == 0) {
      i = from;
      return std::nullopt;
    }
    return digits;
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

std::optional<std::string> GroupedNumber(std::string_view text) {
  Reader r{text};
  std::string number(r.Sign());
  std::optional<std::string> whole = r.Groups(',');
  if (!whole) return std::nullopt;
  number += *whole;
  if (r.Take('.')) {
    std::string_view decimals = r.Digits();
    if (decimals.empty()) return std::nullopt;
    number += "." + std::string(decimals);
  }
  if (!r.AtEnd()) return std::nullopt;
  return Complete(number);
}

std::optional<DecimalComma> DecimalCommaNumber(std::string_view text) {
  Reader r{text};
  DecimalComma result;
  std::string number(r.Sign());
  if (std::optional<std::string> groups = r.Groups('.')) {
    number += *groups;
    result.grouped = true;
  } else {
    number += r.Digits();
  }
  const bool wholeDigits = number.find_first_of("0123456789") != std::string::npos;
  if (r.Take(',')) {
    std::string_view decimals = r.Digits();
    if (decimals.empty()) return std::nullopt;
    number += "." + std::string(decimals);
  } else if (!wholeDigits) {
    return std::nullopt;
  }
  if (r.Take('e') || r.Take('E')) {
    std::string exponent(r.Sign());
    std::string_view digits = r.Digits();
    if (digits.empty()) return std::nullopt;
    number += "E" + exponent + std::string(digits);
  }
  if (!r.AtEnd()) return std::nullopt;
  std::optional<std::string> complete = Complete(number);
  if (!complete) return std::nullopt;
  result.number = *complete;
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
