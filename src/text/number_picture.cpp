#include "text/number_picture.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace tabulor {

namespace {

struct PictureField {
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t integerPlaces = 0;
  std::size_t decimalPlaces = 0;
  bool hasPoint = false;
  bool exponentForm = false;
  std::size_t exponentDigits = 0;  // 2 for "^^^^", 3 for "^^^^^"
  bool trailingSign = false;
};

// The field begins at the first "#", or at a "." directly followed by "#" (a picture for values
// below 1 has no integer positions). A picture without a field has an empty one at its end.
PictureField FindField(std::string_view picture) {
  PictureField field;
  std::size_t i = 0;
  auto at = [&](char c) { return i < picture.size() && picture[i] == c; };
  while (i < picture.size() && !at('#') &&
         !(at('.') && i + 1 < picture.size() && picture[i + 1] == '#')) {
    ++i;
  }
  field.start = i;
  for (; at('#'); ++i)
    ++field.integerPlaces;
  if (at('.')) {
    field.hasPoint = true;
    for (++i; at('#'); ++i)
      ++field.decimalPlaces;
  }
  if (field.start < picture.size() && picture.substr(i, 4) == "^^^^") {
    field.exponentForm = true;
    field.exponentDigits = picture.substr(i, 5) == "^^^^^" ? 3 : 2;
    i += field.exponentDigits + 2;
  }
  if (field.start < picture.size() && at('-')) {
    field.trailingSign = true;
    ++i;
  }
  field.length = i - field.start;
  return field;
}

// Significant digits of a magnitude (first one not zero) and the decimal order of the first;
// no digits for zero.
struct Decimal {
  std::string digits;
  int order = 0;
};

// Rounding works on the shortest digits that give the value back, so a value read from "1.005"
// rounds like the decimal the user typed (1.01), not like its binary neighbour just below it.
Decimal ShortestDigits(double magnitude) {
  Decimal result;
  if (magnitude == 0) return result;
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') result.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.order);
  return result;
}

// Adds one in the last place; "999" becomes "1000".
void AddOneInLastPlace(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(0, "1");
}

// The digits of |V| * 10^decimals rounded to a whole number, halves away from zero; empty when
// that is 0.
std::string ScaledWholeDigits(const Decimal& d, std::size_t decimals) {
  if (d.digits.empty()) return "";
  long long firstPlace = d.order + static_cast<long long>(decimals);
  if (firstPlace < -1) return "";
  if (firstPlace == -1) return d.digits.front() >= '5' ? "1" : "";
  auto keep = static_cast<std::size_t>(firstPlace) + 1;
  if (d.digits.size() <= keep) return d.digits + std::string(keep - d.digits.size(), '0');
  std::string whole = d.digits.substr(0, keep);
  if (d.digits[keep] >= '5') AddOneInLastPlace(whole);
  return whole;
}

// Exactly count significant digits, halves away from zero; a carry moves the order up.
Decimal RoundedSignificant(Decimal d, std::size_t count) {
  if (d.digits.size() <= count) {
    d.digits.append(count - d.digits.size(), '0');
    return d;
  }
  bool roundUp = d.digits[count] >= '5';
  d.digits.resize(count);
  if (roundUp) AddOneInLastPlace(d.digits);
  if (d.digits.size() > count) {
    d.digits.pop_back();
    ++d.order;
  }
  return d;
}

// At least the field's exponent digits, more when the exponent needs them; the field then
// widens.
std::string ExponentField(long long exponent, std::size_t fieldDigits) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < fieldDigits) digits.insert(0, fieldDigits - digits.size(), '0');
  return std::string("E") + (exponent < 0 ? "-" : "+") + digits;
}

// Appends the field to text, so that a figure and the picture around it make one string.
void AppendFixedField(std::string& text, const PictureField& field, double value) {
  const std::string whole =
      ScaledWholeDigits(ShortestDigits(std::fabs(value)), field.decimalPlaces);
  const std::size_t n = field.decimalPlaces;
  const std::size_t integerDigits = whole.size() > n ? whole.size() - n : 0;
  // A value that rounds to zero has no sign: -0.0001 in "#.##" is 0.00.
  const bool negative = value < 0 && !whole.empty();
  const bool signInFront = negative && !field.trailingSign;

  // The sign in front and the integer digits, right-aligned in the integer places; "%" in front
  // where they do not fit; a 0 before the point where there is room and no integer digit.
  const std::size_t front = (signInFront ? 1 : 0) + integerDigits;
  const bool zero = integerDigits == 0 && front < field.integerPlaces;
  if (front > field.integerPlaces) {
    text += '%';
  } else {
    text.append(field.integerPlaces - front - (zero ? 1 : 0), ' ');
  }
  if (signInFront) text += '-';
  text.append(whole, 0, integerDigits);
  if (zero) text += '0';
  if (field.hasPoint) {
    text += '.';
    if (whole.size() < n) text.append(n - whole.size(), '0');
    text.append(whole, whole.size() - std::min(n, whole.size()));
  }
  if (field.trailingSign) text += negative ? '-' : ' ';
}

// Zero is written as zeros with exponent +00, without a sign.
std::string ExponentFormField(const PictureField& field, double value) {
  std::size_t integerDigits = field.integerPlaces;
  bool signInFront = !field.trailingSign;
  if (signInFront && integerDigits > 0) --integerDigits;
  // With no digit position left one digit is written anyway, widening the field.
  if (integerDigits + field.decimalPlaces == 0) integerDigits = 1;
  std::size_t count = integerDigits + field.decimalPlaces;

  Decimal d = ShortestDigits(std::fabs(value));
  bool negative = value < 0;
  long long exponent = 0;
  if (d.digits.empty()) {
    d.digits.assign(count, '0');
  } else {
    d = RoundedSignificant(d, count);
    exponent = d.order - (static_cast<long long>(integerDigits) - 1);
  }

  std::string text;
  if (signInFront && (field.integerPlaces > 0 || negative)) text += negative ? '-' : ' ';
  text += d.digits.substr(0, integerDigits);
  if (field.hasPoint) text += "." + d.digits.substr(integerDigits);
  text += ExponentField(exponent, field.exponentDigits);
  if (field.trailingSign) text += negative ? '-' : ' ';
  if (text.size() > field.length) text.insert(0, "%");
  return text;
}

}  // namespace

// A value that has no number (callers never pass one) leaves its field blank, as a figure that
// cannot be computed is shown.
std::string FormatPicture(std::string_view picture, double value) {
  const PictureField field = FindField(picture);
  std::string text;
  text.reserve(picture.size() + 1);  // room for a "%"
  text.append(picture.substr(0, field.start));
  if (!std::isfinite(value)) {
    text.append(field.length, ' ');
  } else if (field.exponentForm) {
    text += ExponentFormField(field, value);
  } else {
    AppendFixedField(text, field, value);
  }
  text.append(picture.substr(field.start + field.length));
  return text;
}

std::string FigureOrBlank(std::string_view picture, std::optional<double> value) {
  return value ? FormatPicture(picture, *value) : std::string(picture.size(), ' ');
}

}  // namespace tabulor
