/*
 * Paints a page on the console, clearing rows 2 and 3 first so that no earlier note outlives its
 * page.
 */
#include "shell/show_page.hpp"

#include "shell/screen_routines.hpp"

namespace tabulor {

void ShowPage(Session& session, const Page& page) {
  ClearLines(session, 2, 3);
  session.Normal();
  for (int row = Page::kFirstRow; row <= Page::kLastRow; ++row)
    session.PrintAt(row, 1, page.Row(row));
  if (!page.notes.empty()) ShowTextLine(session, 3, 1, page.notes.front());
}

}  // namespace tabulor
