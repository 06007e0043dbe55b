/*
 * Formats figures for places of limited width and reports one that does not fit instead of cutting
 * it. Everything but FigureText rests on the single-picture FittedFigure; picture lists are tried
 * in the caller's order and the first acceptable one wins.
 */
#include "text/figure_text.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/number_picture.hpp"

namespace tabulor {

namespace {

bool ShowsOnlyZeros(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

std::optional<std::string> FittedFigure(std::string_view picture, double value, std::size_t room) {
  if (!std::isfinite(value)) return std::nullopt;
  std::string text = FormatPicture(picture, value);
  if (text.find('%') != std::string::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(' ');
  const std::size_t visible = end == std::string::npos ? 0 : end + 1;
  if (visible <= room) return text.substr(0, room);
  const std::size_t front = text.find_first_not_of(' ');
  if (visible - front > room) return std::nullopt;
  // Only leading blanks are dropped: "   12.5" in a room of 5 has 4 characters to show and becomes
  // " 12.5".
  return text.substr(visible - room, room);
}

std::optional<std::string_view> PictureThatFits(std::initializer_list<std::string_view> pictures,
                                                double value, std::size_t room,
                                                bool nonZeroShowsADigit) {
  for (std::string_view picture : pictures) {
    std::optional<std::string> text = FittedFigure(picture, value, room);
    if (!text) continue;
    // A value such as 0.004 shown as 0.00 would pass for zero, so the next picture gets its turn;
    // a true 0 is exempt.
    if (nonZeroShowsADigit && value != 0 && ShowsOnlyZeros(*text)) continue;
    return picture;
  }
  return std::nullopt;
}

std::optional<std::string> FittedFigure(std::initializer_list<std::string_view> pictures,
                                        double value, std::size_t room, bool nonZeroShowsADigit) {
  const std::optional<std::string_view> picture =
      PictureThatFits(pictures, value, room, nonZeroShowsADigit);
  if (!picture) return std::nullopt;
  return FittedFigure(*picture, value, room);
}

std::string FigureText(std::string_view picture, double value, bool shown) {
  const bool figure = shown && std::isfinite(value);
  return FigureOrBlank(picture, figure ? std::optional<double>(value) : std::nullopt);
}

std::string FigureTextWithin(std::string_view picture, double value, bool shown, std::size_t room,
                             bool& tooWide) {
  std::string blank(picture.size(), ' ');
  if (!shown) return blank;
  std::optional<std::string> text = FittedFigure(picture, value, room);
  if (text) return *text;
  // Set here but never cleared, so one flag can serve several figures and the caller has to start
  // it at false. A shown value that is not finite sets it too.
  tooWide = true;
  return blank;
}

}  // namespace tabulor
