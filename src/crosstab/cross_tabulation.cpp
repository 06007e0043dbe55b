#include "crosstab/crosstab_page.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "dataset/empty_data_set.hpp"
#include "shell/busy_box.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"

namespace tabulor {

namespace {

// The scroll keys move by a screenful, as far as the screenful that holds the last category
// there can be (offsets 5 and 8), whatever the number of categories.
void Scroll(CrosstabState& s, Key key) {
  constexpr std::int16_t kLastColumnOffset = (kMaxGroups - 1) / kShownColumns * kShownColumns;
  constexpr std::int16_t kLastRowOffset = (kMaxGroups - 1) / kShownRows * kShownRows;
  if (key == Key::AltLeftArrow) {
    if (s.CrossColumnOffset != 0) s.CrossColumnOffset -= kShownColumns;
  } else if (key == Key::AltRightArrow) {
    if (s.CrossColumnOffset != kLastColumnOffset) s.CrossColumnOffset += kShownColumns;
  } else if (key == Key::AltUpArrow) {
    if (s.CrossRowOffset != 0) s.CrossRowOffset -= kShownRows;
  } else if (key == Key::AltDownArrow) {
    if (s.CrossRowOffset != kLastRowOffset) s.CrossRowOffset += kShownRows;
  }
}

}  // namespace

void CrossTabulation(Session& session, const DataSet& data, const StatTables& tables,
                     CrosstabState& s, std::int16_t x, std::int16_t y) {
  if (RefuseEmptyDataSet(session, data)) return;

  BusyBox busy(session);
  session.CurrentReport = ReportShown::Crosstab;
  s.CrossColumnOffset = 0;
  s.CrossRowOffset = 0;
  s.figures = CrosstabFiguresOf(data, tables, x, y);
  if (!s.figures.refusal.empty()) {
    // The refusal waits for Return: "One moment please..." would say it is still working.
    busy.Remove();
    ShowErrorNotice(session, s.figures.refusal);
    ClearLine(session, 2);
    session.CurrentReport = ReportShown::None;
    return;
  }

  const CrosstabTexts texts = CrosstabTextsOf(s.figures);
  ShowPage(session, CrosstabPage(s.figures, texts, s.CrossColumnOffset, s.CrossRowOffset));
  for (;;) {
    ClearLine(session, 2);
    MenuAnswer answer =
        MenuBar(session, 2, 1, "Menu Print", s.CrosstabMenuIndex, HelpTopic::CrosstabReport);
    const Key key = answer.keyName;
    if (key == Key::Escape || (key == Key::Return && answer.choice == "Menu")) break;
    if (key == Key::Return && answer.choice == "Print") {
      PrintCrosstab(session, CrosstabPrintout(s.figures, s.PrintWide));
      // The printout clears row 3; what was left out stays in view.
      if (!s.figures.leftOut.notes.empty())
        ShowTextLine(session, 3, 1, s.figures.leftOut.notes.front());
      continue;
    }
    Scroll(s, key);
    ShowPage(session, CrosstabPage(s.figures, texts, s.CrossColumnOffset, s.CrossRowOffset));
  }
  session.CurrentReport = ReportShown::None;
}

}  // namespace tabulor
