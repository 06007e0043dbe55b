#pragma once

#include <cstdint>
#include <string>

#include "text/glyphs.hpp"

namespace tabulor {

inline constexpr std::uint8_t ForeColour = 7;
inline constexpr std::uint8_t BackColour = 8;

// The data set's grid: lines 1 to GridLineCount of its image on the screen rows from GridTopRow.
// Line 2 is the top border with the variable names, each line from GridFirstRecordLine on shows a
// record (its number, a blank, the record from GridRecordColumn), the last is the bottom border.
inline constexpr int GridTopRow = 4;
inline constexpr int GridLineCount = 20;
inline constexpr int GridFirstRecordLine = 3;
inline constexpr int GridRows = GridLineCount - GridFirstRecordLine;  // records in view
inline constexpr int GridRecordColumn = 5;

// A blank line as wide as the screen.
inline const std::string BlankLine(80, ' ');
inline const std::string BoxRule(22, '\xC4');

}  // namespace tabulor
