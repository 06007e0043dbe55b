#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulor {

std::string UpperCase(std::string_view text);
// The characters before the first blank; empty when the text begins with a blank.
std::string FirstWord(std::string_view text);
std::string RemoveBlanks(std::string_view text);
// a - floor(a / b) * b with the quotient in single precision.
std::int16_t FloorMod(std::int16_t a, std::int16_t b);
// n horizontal box-drawing lines (code 196).
std::string HorizontalLine(int n);

// Appends blanks up to width; a longer text stays as it is.
void PadRight(int width, std::string& text);
// Cuts a longer text to its rightmost width characters, or puts blanks in front of a shorter one.
void JustifyRight(int width, std::string& text);

// Value-returning forms of the two fill routines.
std::string PaddedRight(std::string_view text, int width);
std::string JustifiedRight(std::string_view text, int width);

}  // namespace tabulor
