#pragma once

#include <string>
#include <string_view>

namespace tabulor {

// The value in the picture, or as many blanks as the picture is wide when it is not shown (or
// not a finite number).
std::string FigureText(std::string_view picture, double value, bool shown);

}  // namespace tabulor
