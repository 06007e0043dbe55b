#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// Writes a value into a number picture such as "####.###", "##.###-" or "######^^^^".
// Characters around the number field are kept in their places; a value too wide for the field is
// written in full after "%". Halves round away from zero; a value that rounds to zero has no
// minus sign. Exponent form writes "E+dd" or "E-dd" (three digits widen the field like an
// overflow) and zero as zeros with "E+00"; a field of five "^" has room for three exponent
// digits ("E+100", "E+005"). Infinity and NaN leave the field blank.
std::string FormatPicture(std::string_view picture, double value);
// A figure in its picture, or as many blanks as the picture is wide when there is none.
std::string FigureOrBlank(std::string_view picture, std::optional<double> value);

}  // namespace tabulor
