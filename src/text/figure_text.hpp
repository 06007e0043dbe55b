#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabulor {

// The value in the picture, or as many blanks as the picture is wide when it is not shown (or
// not a finite number).
std::string FigureText(std::string_view picture, double value, bool shown);

// FigureText for a place with room columns before the next item on its row. A picture widens a
// value too large for it ("%" and more digits); a figure that would then run into the next item,
// or one that is not finite, is left blank as well, and tooWide is set so that row 3 can say so.
std::string FigureTextWithin(std::string_view picture, double value, bool shown, std::size_t room,
                             bool& tooWide);
// What row 3 says, after any other note, when FigureTextWithin has left a figure blank.
inline constexpr std::string_view kTooWideNote = "Too-wide figures are blank.";

}  // namespace tabulor
