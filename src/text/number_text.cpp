#include "text/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace tabulor {

namespace {

// No double has a decimal order beyond this, so a text of larger order is out of range.
constexpr std::int64_t kOrderLimit = 400;
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Fixed form from .0001 up to whole numbers of as many digits as the type keeps (16 or 7);
// exponent form beyond: .00001 reads worse than 1E-05, and a longer whole number would show
// digits the type does not hold.
constexpr int kSmallestFixedOrder = -4;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Significant digits (first one not zero, no trailing zeros) and the decimal order of the first.
struct Decimal {
  std::string digits;
  int order = 0;
};

// Reads the output of std::to_chars in scientific form: "d.ddde+XX".
Decimal FromScientific(std::string_view text) {
  Decimal result;
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) result.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.order);
  while (result.digits.size() > 1 && result.digits.back() == '0')
    result.digits.pop_back();
  return result;
}

template <typename Real>
Decimal ShortestDigits(Real magnitude) {
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  return FromScientific(std::string_view(buffer, end));
}

// A value that needs more digits than allowed is rounded to maxDigits, and then written as the
// shortest text of the number that rounded text reads as. Just below a power of two the rounded
// text can read as a number with a shorter text of its own (2^129 - 2^76 rounds to
// 6.805647338418769E+38, which reads as 2^129, whose text is 6.80564733841877E+38); taking that
// shorter text keeps the text of a number read from a text unchanged.
template <typename Real>
Decimal SignificantDigits(Real magnitude, int maxDigits) {
  Decimal result = ShortestDigits(magnitude);
  if (static_cast<int>(result.digits.size()) <= maxDigits) return result;
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                           maxDigits - 1)
                 .ptr;
  Real rounded = 0;
  auto [ptr, error] = std::from_chars(buffer, end, rounded);
  if (error != std::errc() || !std::isfinite(rounded)) {
    return FromScientific(std::string_view(buffer, end));
  }
  return ShortestDigits(rounded);
}

std::string ExponentText(int order) {
  std::string digits = std::to_string(order < 0 ? -order : order);
  if (digits.size() < 2) digits.insert(0, "0");
  return std::string("E") + (order < 0 ? "-" : "+") + digits;
}

std::string DecimalText(bool negative, const Decimal& d, int maxDigits) {
  std::string text = negative ? "-" : " ";
  if (d.order >= maxDigits || d.order < kSmallestFixedOrder) {
    text += d.digits.front();
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + ExponentText(d.order);
  }
  if (d.order < 0) {
    return text + "." + std::string(static_cast<std::size_t>(-d.order - 1), '0') + d.digits;
  }
  auto integerDigits = static_cast<std::size_t>(d.order) + 1;
  if (d.digits.size() <= integerDigits) {
    return text + d.digits + std::string(integerDigits - d.digits.size(), '0');
  }
  return text + d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

// A value that has no number (callers never pass one) gets no text rather than "inf" or "nan".
template <typename Real>
std::string RealToText(Real number, int maxDigits) {
  if (!std::isfinite(number)) return "";
  if (number == 0) return " 0";
  return DecimalText(number < 0, SignificantDigits(std::fabs(number), maxDigits), maxDigits);
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// What a text holds of a number: blanks skipped anywhere, a sign, digits with at most one point,
// and an exponent after an E or D when a digit came before it. Each digit of the mantissa goes
// to onDigit, so the usual reading needs no text of its own.
struct ScannedNumber {
  bool negative = false;
  std::size_t digits = 0;  // of the mantissa, point left out
  std::size_t digitsBeforePoint = 0;
  std::int64_t exponent = 0;
};

template <typename OnDigit>
ScannedNumber ScanNumber(std::string_view text, OnDigit onDigit) {
  ScannedNumber scanned;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ')
      ++i;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    scanned.negative = text[i] == '-';
    ++i;
  }
  std::size_t digitsBeforePoint = std::string::npos;
  for (skipBlanks(); i < text.size(); skipBlanks()) {
    if (IsDigit(text[i])) {
      onDigit(text[i]);
      ++scanned.digits;
    } else if (text[i] == '.' && digitsBeforePoint == std::string::npos) {
      digitsBeforePoint = scanned.digits;
    } else {
      break;
    }
    ++i;
  }
  scanned.digitsBeforePoint =
      digitsBeforePoint == std::string::npos ? scanned.digits : digitsBeforePoint;

  if (scanned.digits > 0 && i < text.size() &&
      (text[i] == 'E' || text[i] == 'D' || text[i] == 'e' || text[i] == 'd')) {
    ++i;
    skipBlanks();
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
      // Held below any order a text of realistic length can bring back into range.
      if (scanned.exponent < kExponentCap) {
        scanned.exponent = scanned.exponent * 10 + (text[i] - '0');
      }
      ++i;
    }
    if (negativeExponent) scanned.exponent = -scanned.exponent;
  }
  return scanned;
}

// The usual field, at most 15 digits after its leading zeros and a small power of ten: the
// digits and the power are both exact doubles, so one multiplication or division rounds
// correctly and gives what the full decimal conversion gives. Nothing otherwise.
std::optional<double> QuickTextToNumber(std::string_view text) {
  std::uint64_t whole = 0;
  int counted = 0;
  ScannedNumber scanned = ScanNumber(text, [&](char c) {
    if (whole == 0 && c == '0') return;
    if (++counted <= 15) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  });
  if (counted > 15) return std::nullopt;
  if (whole == 0) return 0.0;
  std::int64_t scale = static_cast<std::int64_t>(scanned.digitsBeforePoint) -
                       static_cast<std::int64_t>(scanned.digits) + scanned.exponent;
  if (scale < -22 || scale > 22) return std::nullopt;
  auto value = static_cast<double>(whole);
  value = scale >= 0 ? value * kExactPowersOfTen[scale] : value / kExactPowersOfTen[-scale];
  return scanned.negative ? -value : value;
}

}  // namespace

// A number too large for a double reads as the largest double with its sign, one too small as 0,
// so a typed field never becomes inf. Lower-case "e" and "d" mark an exponent too: a user who
// types 1e3 means a thousand.
double TextToNumber(std::string_view text) {
  if (std::optional<double> quick = QuickTextToNumber(text)) return *quick;

  std::string mantissa;
  const ScannedNumber scanned = ScanNumber(text, [&](char c) { mantissa += c; });
  std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return 0.0;
  std::size_t last = mantissa.find_last_not_of('0');
  std::int64_t order = static_cast<std::int64_t>(scanned.digitsBeforePoint) -
                       static_cast<std::int64_t>(first) - 1 + scanned.exponent;

  const double largest = std::numeric_limits<double>::max();
  double value = 0.0;
  if (order > kOrderLimit) {
    value = largest;
  } else if (order >= -kOrderLimit) {
    std::string normalised = mantissa.substr(first, last - first + 1) + "e" +
                             std::to_string(order - static_cast<std::int64_t>(last - first));
    auto [end, error] =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error == std::errc::result_out_of_range) value = order > 0 ? largest : 0.0;
    if (!std::isfinite(value)) value = largest;
  }
  if (value == 0.0) return 0.0;
  return scanned.negative ? -value : value;
}

bool IsCompleteNumber(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ')
    t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ')
    t.remove_suffix(1);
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
  bool exponent = i < t.size() && (t[i] == 'e' || t[i] == 'E');
  if (exponent) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != t.size()) return false;
  // Without an exponent only some 300 digits could leave the range of double.
  if (!exponent && t.size() < 300) return true;
  // The syntax is that of from_chars, which then tells whether a double holds the value.
  if (t.front() == '+') t.remove_prefix(1);
  double value = 0;
  return std::from_chars(t.data(), t.data() + t.size(), value).ec == std::errc();
}

std::optional<double> CompleteNumber(std::string_view text) {
  // Blanks around, a sign, at most 15 digits with at most one point: the digits and the power
  // of ten are exact doubles, so one division gives what TextToNumber gives. Anything else (an
  // exponent, more digits, no number) goes the long way.
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && text[i] == ' ')
    ++i;
  while (end > i && text[end - 1] == ' ')
    --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Beyond 15 digits the sum may wrap; it is not used then.
  std::uint64_t whole = 0;
  auto readDigits = [&] {
    const std::size_t from = i;
    for (; i < end && IsDigit(text[i]); ++i)
      whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return i - from;
  };
  const std::size_t before = readDigits();
  std::size_t decimals = 0;
  if (i < end && text[i] == '.') {
    ++i;
    decimals = readDigits();
  }
  if (i != end || before + decimals == 0 || before + decimals > 15) {
    if (!IsCompleteNumber(text)) return std::nullopt;
    return TextToNumber(text);
  }
  if (whole == 0) return 0.0;
  // A whole number needs no division, which costs more than all the rest.
  auto value = static_cast<double>(whole);
  if (decimals > 0) value /= kExactPowersOfTen[decimals];
  return negative ? -value : value;
}

std::string NumberToText(double number) {
  return RealToText(number, 16);
}

std::string NumberToText(float number) {
  return RealToText(number, 7);
}

std::string NumberToText(int number) {
  std::string digits = std::to_string(number);
  return number < 0 ? digits : " " + digits;
}

}  // namespace tabulor
