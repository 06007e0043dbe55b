#pragma once

#include <cstdint>
#include <string>

#include "text/glyphs.hpp"

namespace tabulor {

inline constexpr std::uint8_t ForeColour = 7;
inline constexpr std::uint8_t BackColour = 8;
inline constexpr int GridRows = 17;

// A blank line as wide as the screen.
inline const std::string BlankLine(80, ' ');
inline const std::string BoxRule(22, '\xC4');

}  // namespace tabulor
