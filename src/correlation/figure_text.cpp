/*
 * Tests for a finite value before formatting, so NaN and infinity never reach FormatPicture and
 * columns keep their width.
 */
#include "correlation/figure_text.hpp"

#include <cmath>

#include "text/number_picture.hpp"

namespace tabulor {

std::string FigureText(std::string_view picture, double value, bool shown) {
  if (!shown || !std::isfinite(value)) return std::string(picture.size(), ' ');
  return FormatPicture(picture, value);
}

}  // namespace tabulor
