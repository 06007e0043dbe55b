/*
 * Draws the busy message over a block of the screen and can put back what was there. The
 * constructor saves the cells first and draws second, and Remove walks the same rectangle in the
 * same order to restore them. There is no destructor that does this, so the box stays until Remove
 * is called or something else draws over it.
 */
#include "shell/busy_box.hpp"

#include <cstddef>
#include <string>

#include "shell/screen_routines.hpp"

namespace tabulor {

BusyBox::BusyBox(Session& session) : session_(session) {
  std::size_t i = 0;
  // The copy must be complete before OneMomentPlease draws, or the box itself would be saved. Rows
  // 12 to 14 and columns 27 to 50 make 3 x 24 = 72 cells, stored row by row, which fills covered_
  // exactly.
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    for (int col = kFirstCol; col <= kLastCol; ++col)
      covered_[i++] = session.console.screen().At(row, col);
  }
  OneMomentPlease(session);
}

void BusyBox::Remove() {
  if (!shown_) return;
  shown_ = false;
  std::size_t i = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    for (int col = kFirstCol; col <= kLastCol; ++col) {
      const Cell& cell = covered_[i++];
      // Cells are printed one at a time because neighbours may differ in colour.
      session_.console.SetColour(cell.fg, cell.bg);
      session_.PrintAt(row, col, std::string(1, static_cast<char>(cell.ch)));
    }
  }
  // The loop leaves the colours of the last restored cell in force. This goes back to the normal
  // colours, not to those that were set before the box was drawn.
  session_.Normal();
}

}  // namespace tabulor
