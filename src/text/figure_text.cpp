#include "text/figure_text.hpp"

#include <cmath>
#include <optional>

#include "text/number_picture.hpp"

namespace tabulor {

std::string FigureText(std::string_view picture, double value, bool shown) {
  const bool figure = shown && std::isfinite(value);
  return FigureOrBlank(picture, figure ? std::optional<double>(value) : std::nullopt);
}

std::string FigureTextWithin(std::string_view picture, double value, bool shown, std::size_t room,
                             bool& tooWide) {
  std::string blank(picture.size(), ' ');
  if (!shown) return blank;
  if (std::isfinite(value)) {
    std::string text = FormatPicture(picture, value);
    if (text.size() <= room) return text;
  }
  tooWide = true;
  return blank;
}

}  // namespace tabulor
