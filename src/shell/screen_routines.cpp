/*
 * Drawing helpers that write to the session's console; except for the busy box, what they draw is
 * seen only when the screen is next shown.
 */
#include "shell/screen_routines.hpp"

#include "shell/screen_layout.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

void ClearLine(Session& session, int row) {
  session.Normal();
  session.PrintAt(row, 1, BlankLine);
  // Printing moved the cursor; callers find it at the start of the blanked row.
  session.Locate(row, 1);
}

void ClearLines(Session& session, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row)
    ClearLine(session, row);
}

void ClearLineFrom(Session& session, int row, int col) {
  session.Normal();
  // For col 70 this writes 10 blanks; from 80 on the count would be zero or negative, so nothing
  // is written.
  if (col < 80) session.PrintAt(row, col, std::string(static_cast<std::size_t>(80 - col), ' '));
}

void OneMomentPlease(Session& session) {
  session.Normal();
  session.PrintAt(12, 27, cp437::kTopLeft + BoxRule + cp437::kTopRight);
  // The text is 22 characters, as wide as BoxRule, so the sides line up with the corners.
  session.PrintAt(13, 27,
                  cp437::kVertical + std::string(" One moment please... ") + cp437::kVertical);
  session.PrintAt(14, 27, cp437::kBottomLeft + BoxRule + cp437::kBottomRight);
  // The box announces a step that takes a while: it must be seen before the step, not after.
  session.Show();
}

void PaintGridLines(Session& session, const std::array<std::string, GridLineCount + 1>& gridLines) {
  for (int line = 1; line <= GridLineCount; ++line) {
    session.PrintAt(GridTopRow + line - 1, 1, gridLines[static_cast<std::size_t>(line)]);
  }
}

void ShowTextLine(Session& session, int row, int col, std::string_view text) {
  session.PrintAt(row, col, PaddedRight(text, 80));
}

}  // namespace tabulor
