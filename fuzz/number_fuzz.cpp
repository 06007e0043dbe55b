// Reads the input as a number text, writes the number back as text and into number pictures:
// the program's own (chosen by the first byte) and the input itself taken as a picture.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "text/number_picture.hpp"
#include "text/number_text.hpp"

namespace {

// Fuzz builds may define NDEBUG, so failures abort explicitly.
void Check(bool condition, const char* what, const std::string& text) {
  if (condition) return;
  std::fprintf(stderr, "%s: [%s]\n", what, text.c_str());
  std::abort();
}

bool OnlyNumberCharacters(const std::string& text) {
  return text.find_first_not_of(" -.0123456789E+%") == std::string::npos;
}

const char* const kPictures[] = {
    "###",
    "       ###",
    "###        ",
    "####.###",
    "###.####",
    "###.####   ",
    "###.####-",
    "##.###-",
    "#.######-",
    "#.####-  ",
    "##########.####",
    "#############.####",
    "##########.####-",
    "##########.####-  ",
    "##########.######-",
    "######^^^^",
    ".########-",
    "#########.",
    "#.#######-",
};

void CheckNumberText(double x) {
  std::string text = tabulor::NumberToText(x);
  Check(OnlyNumberCharacters(text) && text.size() >= 2, "NumberToText", text);
  double back = tabulor::TextToNumber(text);
  Check(tabulor::NumberToText(back) == text, "NumberToText round trip", text);
  std::string single = tabulor::NumberToText(static_cast<float>(x));
  Check(OnlyNumberCharacters(single), "NumberToText(float)", single);
}

// The figures written must read back as the value, within half a unit of the last place.
void CheckProgramPicture(std::string_view picture, double x) {
  std::string text = tabulor::FormatPicture(picture, x);
  Check(OnlyNumberCharacters(text), "FormatPicture characters", text);
  bool widened = text.find('%') != std::string::npos;
  Check(widened || text.size() == picture.size(), "FormatPicture width", text);

  std::string figures = text;
  if (widened) figures.erase(figures.find('%'), 1);
  double read = tabulor::TextToNumber(figures);
  std::size_t last = figures.find_last_not_of(' ');
  if (picture.find('-') != std::string_view::npos && figures[last] == '-') read = -read;

  double unit = 0;
  std::size_t point = picture.find('.');
  std::size_t digitsAfterPoint = 0;
  if (point != std::string_view::npos) {
    while (point + 1 + digitsAfterPoint < picture.size() &&
           picture[point + 1 + digitsAfterPoint] == '#') {
      ++digitsAfterPoint;
    }
  }
  if (picture.find('^') != std::string_view::npos) {
    // Five significant digits in "######^^^^".
    unit = std::fabs(x) * 1e-4;
  } else {
    unit = std::pow(10.0, -static_cast<double>(digitsAfterPoint));
  }
  // Rounding starts from the shortest digits that give x back, which may lie up to half a step
  // from x: for a subnormal that step is a good part of the fifth significant digit.
  const double step = std::fabs(std::nextafter(x, 0.0) - x);
  double tolerance = 0.5 * unit + std::fabs(x) * 1e-14 + step;
  Check(std::fabs(read - x) <= tolerance, "FormatPicture value", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);

  double x = tabulor::TextToNumber(input);
  Check(std::isfinite(x), "TextToNumber", std::string(input.substr(0, 80)));
  CheckNumberText(x);

  // Every double, also those whose shortest form has 17 digits, from the raw bytes.
  double raw = 0;
  if (size >= sizeof raw) std::memcpy(&raw, data, sizeof raw);
  if (std::isfinite(raw)) CheckNumberText(raw);

  if (size > 0) {
    std::string_view picture = kPictures[data[0] % std::size(kPictures)];
    CheckProgramPicture(picture, x);
    if (std::isfinite(raw)) CheckProgramPicture(picture, raw);
  }

  // The input as a picture: the field is written in place, so the text keeps the picture's
  // length unless the field had to widen (one more "%").
  std::string_view anyPicture = input.substr(0, 200);
  for (double value : {x, raw}) {
    if (!std::isfinite(value)) continue;
    std::string text = tabulor::FormatPicture(anyPicture, value);
    auto percents = [](std::string_view t) { return std::count(t.begin(), t.end(), '%'); };
    bool widened = percents(text) > percents(anyPicture);
    Check(widened ? text.size() > anyPicture.size() : text.size() == anyPicture.size(),
          "FormatPicture on any picture", text);
  }
  return 0;
}
