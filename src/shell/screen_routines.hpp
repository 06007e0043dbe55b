#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/screen_layout.hpp"
#include "shell/session.hpp"

namespace tabulor {

void ClearLine(Session& session, int row);
void ClearLines(Session& session, int firstRow, int lastRow);
// Blanks columns col to 79; column 80 keeps its content.
void ClearLineFrom(Session& session, int row, int col);
// The busy box on rows 12 to 14, columns 27 to 50.
void OneMomentPlease(Session& session);
// Lines 1 to GridLineCount of the grid image on the screen rows from GridTopRow.
void PaintGridLines(Session& session, const std::array<std::string, GridLineCount + 1>& gridLines);
// The text padded with blanks to 80 characters, at (row, col).
void ShowTextLine(Session& session, int row, int col, std::string_view text);

}  // namespace tabulor
