#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// The number a text begins with: blanks skipped anywhere, a sign, digits with at most one point,
// an optional exponent (E or D, also e or d). A text without digits reads as 0; a number beyond
// the range of double reads as the largest double with its sign, one too small as 0.
double TextToNumber(std::string_view text);

// Whether the text, blanks around it aside, is one number and nothing else: a sign, digits with
// at most one point, an optional exponent after E, within the range of double. The import takes
// such a cell as a number, and an analysis leaves out a field that is not one.
bool IsCompleteNumber(std::string_view text);
// The number of a complete number, as TextToNumber reads it; none for a text that is not one.
// One pass for the usual field.
std::optional<double> CompleteNumber(std::string_view text);

// The standard text form of a number: a blank or "-" in front, the shortest digits that give the
// value back (7 significant digits at most for single precision, 16 for double), no trailing
// zeros, no 0 before the point. Exponent form (" 1.5E+20", " 1E-05") below .0001 and from
// 1E+16 (1E+07 for single precision) up. Infinity and NaN have no text: the result is empty.
std::string NumberToText(double number);
std::string NumberToText(float number);
std::string NumberToText(int number);

}  // namespace tabulor
