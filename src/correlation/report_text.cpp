/*
 * Chooses the title and the formula from the method, and keeps columns aligned where a figure has
 * to stay blank.
 */
#include "correlation/report_text.hpp"

#include <cmath>

#include "text/number_picture.hpp"

namespace tabulor {

std::string_view CorrelationTitle(bool pearson) {
  return pearson ? kPearsonTitle : kSpearmanTitle;
}

std::string FigureText(std::string_view picture, double value, bool shown) {
  if (!shown || !std::isfinite(value)) return std::string(picture.size(), ' ');
  return FormatPicture(picture, value);
}

// The match is exact: "pearson" or a padded "Pearson " gives false.
bool IsPearson(std::string_view method) {
  return method == "Pearson";
}

}  // namespace tabulor
