#include "distribution/value_picture.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Digits after the point in the text of a value, exponent form included (1.5E-05 has 6).
int DecimalsOf(double value) {
  std::string text = NumberToText(value);
  std::size_t e = text.find('E');
  std::string_view mantissa = std::string_view(text).substr(0, e);
  std::size_t point = mantissa.find('.');
  int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  if (e != std::string::npos) decimals -= std::stoi(text.substr(e + 1));
  return std::max(decimals, 0);
}

// value written with the given decimals and read back; value itself when that text does not fit.
double RoundedTo(double value, int decimals) {
  char buffer[400];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return value;
  double rounded = value;
  std::from_chars(buffer, end, rounded);
  return rounded;
}

}  // namespace

std::string ValuePicture(double sample) {
  std::string text = RemoveBlanks(NumberToText(sample));
  std::string picture;
  bool pointSeen = false;
  for (char c : text) {
    if (c == '.') {
      picture += '.';
      pointSeen = true;
    } else {
      picture += '#';
    }
  }
  if (picture.size() == 10) return picture;
  if (!pointSeen) picture += '.';
  if (picture.size() == 10) return picture;
  while (picture.size() < 9)
    picture += '#';
  picture += '-';
  return picture;
}

double WiderSample(double first, double second) {
  return NumberToText(first).size() > NumberToText(second).size() ? first : second;
}

double StretchSample(const VariableSummary& s) {
  // The range is the difference of two field values, whose decimals it has. Its binary
  // arithmetic leaves noise in the 16th digit (168.3 - 148.1 is 20.200000000000017); the text of
  // that would win every comparison of lengths and give a picture wider than a report column.
  double range = RoundedTo(s.range, std::max(DecimalsOf(s.highest), DecimalsOf(s.lowest)));
  return WiderSample(s.highest, range);
}

}  // namespace tabulor
