#include "distribution/value_picture.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "text/number_picture.hpp"
#include "text/number_text.hpp"
#include "text/printout.hpp"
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

double StretchSampleWithLowest(const VariableSummary& s) {
  return WiderSample(s.lowest, StretchSample(s));
}

bool Parted(std::span<const PlacedRow> rows) {
  for (const PlacedRow& row : rows) {
    const PlacedText* before = nullptr;
    for (const PlacedText& placed : row) {
      if (placed.text.empty()) continue;  // writes nothing
      if (before != nullptr) {
        const int end = before->col + static_cast<int>(before->text.size());  // column after it
        if (end > placed.col || (end == placed.col && placed.text.front() != ' ')) return false;
      }
      before = &placed;
    }
    // Print copies columns 1 to 77: nothing but blanks may lie beyond.
    if (before != nullptr) {
      const std::size_t visible = before->text.find_last_not_of(' ') + 1;
      if (before->col + static_cast<int>(visible) - 1 > kLastPrintedColumn) return false;
    }
  }
  return true;
}

FittedLayout FittingLayout(const std::string& picture, double widerSample,
                           const FigureLayout& layout) {
  // A figure widened with "%" is a misread number, even where it keeps clear of the next.
  auto whole = [](const std::vector<PlacedRow>& rows) {
    for (const PlacedRow& row : rows) {
      for (const PlacedText& placed : row) {
        if (placed.text.find('%') != std::string::npos) return false;
      }
    }
    return Parted(rows);
  };
  std::vector<std::string> candidates = {picture, ValuePicture(widerSample)};
  for (int digits = 1; digits <= 8; ++digits)
    candidates.push_back(std::string(digits, '#') + "." + std::string(8 - digits, '#') + "-");
  candidates.emplace_back("#########-");
  for (const char* exponent : {"#.###^^^^-", "#.##^^^^-", "#.#^^^^-", "#^^^^-"})
    candidates.emplace_back(exponent);
  // Three-digit exponents: ten columns hold any double in the last of these.
  for (const char* exponent : {"#.##^^^^^-", "#.#^^^^^-", "#^^^^^-"})
    candidates.emplace_back(exponent);
  FittedLayout fitted;
  for (const std::string& candidate : candidates) {
    fitted = {candidate, layout(candidate)};
    if (whole(fitted.rows)) break;
  }
  return fitted;
}

void PutRows(Page& page, int firstRow, std::span<const PlacedRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const PlacedText& placed : rows[i])
      page.Put(firstRow + static_cast<int>(i), placed.col, placed.text);
  }
}

double ZeroToInputPrecision(double sum, std::span<const double> values) {
  // Half of 10^-d is at most 0.5: a larger sum (or one that is no number) stands as it is,
  // whatever the decimals of its values.
  if (!(std::fabs(sum) < 0.5)) return sum;
  int decimals = 0;
  for (double x : values)
    decimals = std::max(decimals, DecimalsOf(x));
  return std::fabs(sum) < 0.5 * std::pow(10.0, -decimals) ? 0 : sum;
}

}  // namespace tabulor
