/*
 * Runs the two list reports on the screen, from the refusal of too small a data set to the menu
 * that pages and prints. Each report empties the list in the shared state, builds it, draws the
 * headings and the first page, then stays in ListMenu until the user leaves. The field
 * list.ListTop, the number of entries before the page, links menu and drawing: ListMenu moves it
 * and ShowListPage reads it. The headings are drawn once; paging rewrites just rows 10 to 19.
 */
#include <string>
#include <vector>

#include "correlation/correlation_list_building.hpp"
#include "correlation/correlation_method.hpp"
#include "correlation/correlation_reports.hpp"
#include "text/figure_text.hpp"
#include "dataset/empty_data_set.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr std::string_view kScreenR = "#.######-";
constexpr std::string_view kScreenLine = "##########.######-";
// Both the rows of a page and the step of ListTop. ListMenu compares ListTop with its limits for
// equality, so each lastTop must be a multiple of this.
constexpr int kPageRows = 10;

// v is used as the index unchanged and must be valid for VarName; the reference is tied to data.
const std::string& NameOf(const DataSet& data, std::int16_t v) {
  return data.VarName[static_cast<std::size_t>(v)];
}

std::string ShortName(const DataSet& data, std::int16_t v) {
  return PaddedRight(RemoveBlanks(NameOf(data, v)), 10);
}

// The list refuses to run without two records, since no pair then has a coefficient.
bool RefuseTooFewRecords(Session& session, const DataSet& data) {
  // The empty data set is tested first so that it gets its own refusal, not the one about two
  // records. Either way true tells the caller to return at once, the user having been told.
  if (RefuseEmptyDataSet(session, data)) return true;
  if (data.RecordCount < 2) {
    ShowErrorNotice(session, "A correlation needs at least two records.");
    return true;
  }
  return false;
}

// What row 3 says about a list that is cut short, has entries without a coefficient, or has
// figures too wide for their columns (tooWide).
std::string ListNote(const CorrelationList& list, bool tooWide) {
  int withoutR = 0;
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    if (!list.CorrRShown[static_cast<std::size_t>(j)]) ++withoutR;
  }
  std::string note;
  // Being cut short outranks the other reasons: a too-wide figure goes unmentioned in such a list.
  if (list.PairCount > list.CorrCount) {
    note = "Only the " + std::to_string(list.CorrCount) + " strongest of " +
           std::to_string(list.PairCount) + " pairs are listed";
    if (withoutR > 0) note += "; " + std::to_string(withoutR) + " of them have no r";
    return note + ".";
  }
  if (tooWide) {
    // With every r present, the standard text about wide figures says it all; otherwise one
    // sentence has to carry both facts.
    if (withoutR == 0) return std::string(kTooWideNote);
    return std::to_string(withoutR) + (withoutR == 1 ? " pair has" : " pairs have") +
           " no r (a variable with one value); too-wide figures are blank.";
  }
  if (withoutR == 1) return "1 pair has no r: a variable with a single value, or values too large.";
  if (withoutR > 1) {
    return std::to_string(withoutR) +
           " pairs have no r: a variable with a single value, or values too large.";
  }
  // An empty text means there is nothing to say, and ListMenu then leaves row 3 blank.
  return note;
}

std::string PrintedTitle(bool pearson) {
  // 13 blanks and 55 characters, or 12 blanks and 57, have the same middle, so both titles print
  // centred alike.
  return std::string(pearson ? 13 : 12, ' ') + std::string(CorrelationTitle(pearson));
}

// The two lists differ in their columns; they page alike.
enum class ListKind { OneToAll, AllToAll };

// The line of a one-to-all entry on screen: the slope has the columns up to the intercept's,
// the intercept those up to column 80. tooWide is set when either does not fit.
std::string ScreenSlope(const CorrelationList& list, std::size_t slot, bool& tooWide) {
  // From column 26 up to the intercept at 46 there are 20 columns.
  return FigureTextWithin(kScreenLine, list.CorrSlope[slot], list.CorrLineShown[slot], 20, tooWide);
}
std::string ScreenIntercept(const CorrelationList& list, std::size_t slot, bool& tooWide) {
  // Columns 46 to 80 make 35. This number and the 20 above follow from the columns in ShowEntry
  // and must change with them.
  return FigureTextWithin(kScreenLine, list.CorrIntercept[slot], list.CorrLineShown[slot], 35,
                          tooWide);
}

// Looks at the whole list, so the note is right for pages not yet shown. The formatted texts are
// dropped and the flag gathers over all entries.
bool AnyLineTooWide(const CorrelationList& list) {
  bool tooWide = false;
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    auto slot = static_cast<std::size_t>(j);
    ScreenSlope(list, slot, tooWide);
    ScreenIntercept(list, slot, tooWide);
  }
  return tooWide;
}

void ShowEntry(Session& session, const DataSet& data, const CorrelationList& list, ListKind kind,
               int row, std::size_t slot) {
  if (kind == ListKind::OneToAll) {
    // Needed for the calls but not read: ListMenu has already taken the answer for the whole list
    // from AnyLineTooWide.
    bool tooWide = false;
    session.PrintAt(row, 1, ShortName(data, list.CorrY[slot]));
    session.PrintAt(row, 15, FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot]));
    session.PrintAt(row, 26, ScreenSlope(list, slot, tooWide));
    session.PrintAt(row, 46, ScreenIntercept(list, slot, tooWide));
  } else {
    session.PrintAt(row, 1, ShortName(data, list.CorrX[slot]));
    session.PrintAt(row, 17, ShortName(data, list.CorrY[slot]));
    session.PrintAt(row, 33, FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot]));
  }
}

// Entries ListTop + 1 to ListTop + 10 on rows 10 to 19; rows past the last entry are blanked.
void ShowListPage(Session& session, const DataSet& data, const CorrelationList& list,
                  ListKind kind) {
  for (int k = 1; k <= kPageRows; ++k) {
    int j = list.ListTop + k;
    int row = 9 + k;
    // The row still holds the entry of the page before, and the new texts don't cover all its
    // columns, so it is blanked first.
    session.PrintAt(row, 1, BlankRecord);
    // The loop goes on rather than stopping, since the rows below must be blanked too. With 13
    // entries and ListTop 10, rows 13 to 19 come out empty.
    if (j > list.CorrCount) continue;
    ShowEntry(session, data, list, kind, row, static_cast<std::size_t>(j));
  }
}

// Builds the lines without touching the printer. Figures go through FigureText, which is given no
// limit of room, so no too-wide flag arises here.
std::vector<std::string> OneToAllPrintout(const DataSet& data, const CorrelationList& list,
                                          std::int16_t x, bool pearson) {
  std::vector<std::string> lines = {PrintedTitle(pearson),
                                    "",
                                    "1 to All: Independent(X): " + NameOf(data, x),
                                    "",
                                    "Dependent(Y)  r       Slope             Y Intersect",
                                    "------------  ------  ----------------  ----------------"};
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    auto slot = static_cast<std::size_t>(j);
    lines.push_back(
        PaddedRight(NameOf(data, list.CorrY[slot]), 10) + "    " +
        FigureText("#.####-  ", list.CorrR[slot], list.CorrRShown[slot]) +
        FigureText("##########.####-  ", list.CorrSlope[slot], list.CorrLineShown[slot]) +
        FigureText("##########.####-  ", list.CorrIntercept[slot], list.CorrLineShown[slot]));
  }
  return lines;
}

// No notice and no form feed. A failed write, or a destination that fails when the job ends,
// asks Retry or Abort; Retry prints the whole list again on a fresh job.
void PrintOneToAll(Session& session, const DataSet& data, const CorrelationList& list,
                   std::int16_t x, bool pearson) {
  // The lines are made once, outside the print job, so a Retry sends the same text without
  // formatting it again.
  const std::vector<std::string> lines = OneToAllPrintout(data, list, x, pearson);
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    for (const std::string& line : lines) {
      printer.WriteLine(line);
      // Checked after each line so that the job stops at the first failed write; false reports the
      // attempt as failed.
      if (session.ErrorFlag) return false;
    }
    // A destination may fail only when the job ends, so the result of closing decides whether the
    // attempt succeeded.
    return printer.CloseReady();
  });
}

void PrintAllToAll(Session& session, const DataSet& data, const CorrelationList& list,
                   bool pearson) {
  // Only the first line tells a printer that is not ready.
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    // This empty line is the test of the printer, and it must come before the notice:
    // "Printing..." then appears only once a line has gone through.
    printer.WriteLine();
    if (session.ErrorFlag) return false;
    ShowTextLine(session, 3, 1, "Printing...");
    printer.WriteLine(PrintedTitle(pearson));
    printer.WriteLine();
    printer.WriteLine("All to All");
    printer.WriteLine();
    printer.WriteLine("Independent(X)  Dependent(Y)    r");
    printer.WriteLine("--------------  --------------  --------");
    for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
      auto slot = static_cast<std::size_t>(j);
      printer.WriteLine(PaddedRight(NameOf(data, list.CorrX[slot]), 10) + "      " +
                        PaddedRight(NameOf(data, list.CorrY[slot]), 10) + "      " +
                        FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot]));
    }
    printer.WriteLine("\f");
    printer.Close();
    return true;
  });
  // Runs after success and after giving up alike, so the notice doesn't stay behind. ListMenu puts
  // the list's note back on its next turn.
  ClearLine(session, 3);
}

// The keys that page a list, and the last page each list can reach whatever its length.
struct ListPaging {
  Key up;
  Key down;
  // The largest ListTop. 30 allows four pages, up to entry 40; 190 allows twenty, up to entry 200.
  std::int16_t lastTop;
};

// The menu of a list until it is left: paging, printing, and row 3's note after each key.
template <typename PrintList>
void ListMenu(Session& session, const DataSet& data, CorrelationList& list, ListKind kind,
              ReportShown report, std::int16_t& menuIndex, const ListPaging& paging,
              PrintList print) {
  // Worked out once, because the list doesn't change while its menu runs. The kind is tested
  // first, so an all-to-all list skips formatting lines it doesn't have.
  const std::string note = ListNote(list, kind == ListKind::OneToAll && AnyLineTooWide(list));
  for (;;) {
    // Row 3 is redrawn on each turn because printing may have used it for its own messages.
    ClearLine(session, 3);
    if (!note.empty()) ShowTextLine(session, 3, 1, note);
    ClearLine(session, 2);
    session.CurrentReport = report;
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Print", menuIndex);
    if (answer.keyName == paging.up) {
      // ListTop starts at 0 and moves in tens, so it meets 0 exactly and can't go negative.
      if (list.ListTop != 0) {
        list.ListTop = static_cast<std::int16_t>(list.ListTop - kPageRows);
        ShowListPage(session, data, list, kind);
      }
    } else if (answer.keyName == paging.down) {
      // The limit is the list's fixed last top, not its length: with 13 entries the user can page
      // on to ListTop 30 and see empty rows.
      if (list.ListTop != paging.lastTop) {
        list.ListTop = static_cast<std::int16_t>(list.ListTop + kPageRows);
        ShowListPage(session, data, list, kind);
      }
    } else if (answer.keyName == Key::Escape ||
               (answer.keyName == Key::Return && answer.choice == "Menu")) {
      // Set on every turn of the loop, so it must be cleared here, on the one way out.
      session.CurrentReport = ReportShown::None;
      return;
    } else if (answer.keyName == Key::Return && answer.choice == "Print") {
      // The loop continues after printing, with ListTop unchanged, so the user returns to the same
      // page.
      print();
    }
  }
}

}  // namespace

void CorrelationOneToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::int16_t x, std::string_view method) {
  CorrelationList& list = state.list;
  session.ErrorFlag = false;
  // Emptied before the refusal is tested, so a refused run doesn't leave the entries of an earlier
  // report in the state.
  list = CorrelationList{};
  if (RefuseTooFewRecords(session, data)) return;
  const bool pearson = IsPearson(method);

  OneMomentPlease(session);
  BuildOneToAllList(data, list, x, pearson);

  ClearLines(session, 3, 23);
  session.PrintAt(4, 13, CorrelationTitle(pearson));
  session.PrintAt(6, 1, "1 to All: Independent(X): " + NameOf(data, x));
  session.PrintAt(8, 1, "Dependent(Y)  r         Slope               Y Intersect");
  session.PrintAt(9, 1, "------------  --------  ------------------  ------------------");
  // ListTop must be set before the first page is drawn, since ShowListPage takes its entries from
  // it.
  list.ListTop = 0;
  ShowListPage(session, data, list, ListKind::OneToAll);
  // The arrow keys page this list and the page keys the other. The print callback holds references
  // to this function's variables, which is sound because ListMenu calls it before returning.
  ListMenu(session, data, list, ListKind::OneToAll, ReportShown::CorrelationOneToAll,
           state.OneToAllMenuIndex, {Key::UpArrow, Key::DownArrow, 30},
           [&] { PrintOneToAll(session, data, list, x, pearson); });
}

void CorrelationAllToAll(Session& session, const DataSet& data, CorrelationState& state,
                         std::string_view method) {
  CorrelationList& list = state.list;
  session.ErrorFlag = false;
  list = CorrelationList{};
  if (RefuseTooFewRecords(session, data)) return;
  const bool pearson = IsPearson(method);

  OneMomentPlease(session);
  // Set before the list is built, while one-to-all leaves it to ListMenu. It comes after the
  // refusal, so a refused run doesn't set it.
  session.CurrentReport = ReportShown::CorrelationAllToAll;
  BuildAllToAllList(data, list, pearson);

  ClearLines(session, 3, 23);
  session.PrintAt(4, 13, CorrelationTitle(pearson));
  session.PrintAt(6, 1, "All to All;");
  session.PrintAt(8, 1, "Independent(X)  Dependent(Y)    r");
  session.PrintAt(9, 1, "--------------  --------------  --------");
  list.ListTop = 0;
  ShowListPage(session, data, list, ListKind::AllToAll);
  // With 190 as the last top, Page Down reaches entries 191 to 200.
  ListMenu(session, data, list, ListKind::AllToAll, ReportShown::CorrelationAllToAll,
           state.AllToAllMenuIndex, {Key::PageUp, Key::PageDown, 190},
           [&] { PrintAllToAll(session, data, list, pearson); });
}

}  // namespace tabulor
