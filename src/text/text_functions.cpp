/*
 * Cuts, strips and fills text and takes a floor modulo; the value-returning fill forms run the
 * in-place ones on a copy, so each width rule stands once.
 */
#include "text/text_functions.hpp"

#include <cmath>

#include "text/glyphs.hpp"

namespace tabulor {

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return result;
}

std::string FirstWord(std::string_view text) {
  // Without a blank, find gives npos and substr takes the whole text.
  return std::string(text.substr(0, text.find(' ')));
}

std::string RemoveBlanks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c != ' ') result += c;
  }
  return result;
}

std::int16_t FloorMod(std::int16_t a, std::int16_t b) {
  float quotient = static_cast<float>(a) / static_cast<float>(b);
  // The result takes the sign of b: for -7 and 3 the floor of -2.33 is -3, so -7 + 9 = 2. b must
  // not be 0.
  return static_cast<std::int16_t>(a - static_cast<int>(std::floor(quotient)) * b);
}

std::string HorizontalLine(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), cp437::kHorizontal);
}

void PadRight(int width, std::string& text) {
  // Compared as signed, so a negative width changes nothing.
  if (static_cast<int>(text.size()) < width) text.resize(static_cast<std::size_t>(width), ' ');
}

void JustifyRight(int width, std::string& text) {
  // A negative width would become a huge size in the cast; 0 empties the text instead.
  if (width < 0) width = 0;
  auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) {
    text = text.substr(text.size() - w);
  } else {
    text.insert(0, w - text.size(), ' ');
  }
}

std::string PaddedRight(std::string_view text, int width) {
  std::string result(text);
  PadRight(width, result);
  return result;
}

std::string JustifiedRight(std::string_view text, int width) {
  std::string result(text);
  JustifyRight(width, result);
  return result;
}

}  // namespace tabulor
