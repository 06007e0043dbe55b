#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "text/printout.hpp"

namespace tabulor {

// The one rule for every figure of every report, on the screen and on paper: a figure is shown
// whole in its place, or it is blank and row 3 and the printout say why. Whole means written in
// its picture without widening ("%" and more digits), and with its digits and sign within the
// room of its place: the columns from its own up to the next item of its row, or up to the last
// column Print copies (kLastPrintedColumn). Blanks the picture puts after the figure may fall
// beyond the room and are dropped; so are blanks before it, where the figure would otherwise
// end beyond the room (the trailing sign of a negative figure in the last columns).

// The figure's text for a place of room columns, or none when it is not finite or not whole.
std::optional<std::string> FittedFigure(std::string_view picture, double value, std::size_t room);
// The first of the pictures in which the figure is whole. With nonZeroShowsADigit a value that
// is not 0 is whole only where it shows a digit other than 0 (0.0000 beside a non-zero F reads
// as none).
std::optional<std::string_view> PictureThatFits(std::initializer_list<std::string_view> pictures,
                                                double value, std::size_t room,
                                                bool nonZeroShowsADigit = false);
// The figure's text in that picture.
std::optional<std::string> FittedFigure(std::initializer_list<std::string_view> pictures,
                                        double value, std::size_t room,
                                        bool nonZeroShowsADigit = false);

// The value in the picture, or as many blanks as the picture is wide when it is not shown (or
// not a finite number).
std::string FigureText(std::string_view picture, double value, bool shown);

// FittedFigure for a figure that is shown; as many blanks as the picture is wide when it is
// not shown, not finite, or not whole. tooWide is set when a figure is blank because it is not
// whole, so that row 3 can say so.
std::string FigureTextWithin(std::string_view picture, double value, bool shown, std::size_t room,
                             bool& tooWide);
// The room of a figure at col with nothing after it on its row: up to the last column Print
// copies, so that a trailing minus in column 78 is not lost on paper.
constexpr std::size_t RoomToPrintedEnd(int col) {
  const int room = kLastPrintedColumn + 1 - col;
  return static_cast<std::size_t>(room);
}

// What row 3 says, after any other note, when FigureTextWithin has left a figure blank.
inline constexpr std::string_view kTooWideNote = "Too-wide figures are blank.";

}  // namespace tabulor
