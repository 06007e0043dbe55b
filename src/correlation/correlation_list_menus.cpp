#include <string>
#include <vector>

#include "correlation/correlation_list_building.hpp"
#include "correlation/correlation_list_pages.hpp"
#include "correlation/correlation_method.hpp"
#include "correlation/correlation_reasons.hpp"
#include "correlation/correlation_reports.hpp"
#include "shell/busy_box.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"

namespace tabulor {

namespace {

// No notice and no form feed. A failed write, or a destination that fails when the job ends,
// asks Retry or Abort; Retry prints the whole list again on a fresh job.
void PrintOneToAll(Session& session, const Printout& printout) {
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    for (const PrintedLine& line : printout) {
      printer.WriteLine(line.text);
      if (session.ErrorFlag) return false;
    }
    return printer.CloseReady();
  });
}

// Only the first line tells a printer that is not ready.
void PrintAllToAll(Session& session, const Printout& printout) {
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    printer.WriteLine(printout.front().text);
    if (session.ErrorFlag) return false;
    ShowTextLine(session, 3, 1, "Printing...");
    for (std::size_t i = 1; i < printout.size(); ++i)
      printer.WriteLine(printout[i].text);
    printer.Close();
    return true;
  });
  ClearLine(session, 3);
}

// How a list pages and prints: the last top it pages to whatever its length, its notes, its
// page, its printing, and its help page.
struct ListReport {
  std::int16_t lastTop;
  std::vector<std::string> (*notes)(const CorrelationListFigures&);
  Page (*page)(const CorrelationListFigures&, std::int16_t, std::vector<std::string>);
  Printout (*printout)(const CorrelationListFigures&);
  void (*print)(Session&, const Printout&);
  HelpTopic help;
};

// Both lists page with Up and Down as well as with PgUp and PgDn.
bool PagesUp(Key key) {
  return key == Key::UpArrow || key == Key::PageUp;
}
bool PagesDown(Key key) {
  return key == Key::DownArrow || key == Key::PageDown;
}

// The list's first page, then its menu until it is left: paging, printing, and row 3's note
// after each key. Every page the keys reach is built once, with the notes they share: a key
// only shows one.
void ListMenu(Session& session, const CorrelationListFigures& figures, std::int16_t& listTop,
              ReportShown report, std::int16_t& menuIndex, const ListReport& kind) {
  const std::vector<std::string> notes = kind.notes(figures);
  const std::string note = notes.empty() ? std::string() : notes.front();
  std::vector<Page> pages;
  for (std::int16_t top = 0; top <= kind.lastTop; top += kListPageRows)
    pages.push_back(kind.page(figures, top, notes));
  auto pageAt = [&pages](std::int16_t top) -> const Page& {
    return pages[static_cast<std::size_t>(top / kListPageRows)];
  };
  ShowPage(session, pageAt(listTop));
  for (;;) {
    ClearLine(session, 3);
    if (!note.empty()) ShowTextLine(session, 3, 1, note);
    ClearLine(session, 2);
    session.CurrentReport = report;
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Print", menuIndex, kind.help);
    if (PagesUp(answer.keyName)) {
      if (listTop != 0) {
        listTop = static_cast<std::int16_t>(listTop - kListPageRows);
        ShowPage(session, pageAt(listTop));
      }
    } else if (PagesDown(answer.keyName)) {
      if (listTop != kind.lastTop) {
        listTop = static_cast<std::int16_t>(listTop + kListPageRows);
        ShowPage(session, pageAt(listTop));
      }
    } else if (answer.keyName == Key::Escape ||
               (answer.keyName == Key::Return && answer.choice == "Menu")) {
      session.CurrentReport = ReportShown::None;
      return;
    } else if (answer.keyName == Key::Return && answer.choice == "Print") {
      kind.print(session, kind.printout(figures));
    }
  }
}

}  // namespace

void CorrelationOneToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::int16_t x, std::string_view method) {
  state.list = CorrelationList{};
  if (const std::string refusal = CorrelationRefusal(data); !refusal.empty()) {
    ShowErrorNotice(session, refusal);
    return;
  }

  BusyBox busy(session);
  const CorrelationListFigures figures = OneToAllFiguresOf(data, x, IsPearson(method));
  if (!figures.refusal.empty()) {
    busy.Remove();
    ShowErrorNotice(session, figures.refusal);
    return;
  }
  state.list = figures.list;
  ListMenu(session, figures, state.list.ListTop, ReportShown::CorrelationOneToAll,
           state.OneToAllMenuIndex,
           {kOneToAllLastTop, OneToAllNotes, OneToAllPage, OneToAllPrintout, PrintOneToAll,
            HelpTopic::OneToAllReport});
}

void CorrelationAllToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::string_view method) {
  state.list = CorrelationList{};
  if (const std::string refusal = CorrelationRefusal(data); !refusal.empty()) {
    ShowErrorNotice(session, refusal);
    return;
  }

  OneMomentPlease(session);
  session.CurrentReport = ReportShown::CorrelationAllToAll;
  const CorrelationListFigures figures = AllToAllFiguresOf(data, IsPearson(method));
  state.list = figures.list;
  ListMenu(session, figures, state.list.ListTop, ReportShown::CorrelationAllToAll,
           state.AllToAllMenuIndex,
           {kAllToAllLastTop, AllToAllNotes, AllToAllPage, AllToAllPrintout, PrintAllToAll,
            HelpTopic::AllToAllReport});
}

}  // namespace tabulor
