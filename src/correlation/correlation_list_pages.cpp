/*
 * Turns the worked-out figures of a correlation list into text: one page of ten entries for the
 * screen, or the whole list as printed lines. Both page functions go through ListPage, which
 * places the headings and hands each entry's row to a callback that knows the columns. Page notes
 * are found from the whole list, not from the page shown, so one set of notes serves every page.
 * The one-to-all printout learns while formatting its lines whether a figure was too wide, so its
 * own note has to come after the entries.
 */
#include "correlation/correlation_list_pages.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "correlation/correlation_method.hpp"
#include "text/figure_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr std::string_view kScreenR = "#.######-";
// The picture is 18 characters, as wide as the dashes under Slope and Y Intersect.
constexpr std::string_view kScreenLine = "##########.######-";
// Also 18 characters, but with four decimals: the last two are blanks that keep the printed
// columns apart.
constexpr std::string_view kPrintedLine = "##########.####-  ";

// v is used as the index as it stands, so it must be a valid position in names. The reference
// lasts as long as f.
const std::string& NameOf(const CorrelationListFigures& f, std::int16_t v) {
  return f.names[static_cast<std::size_t>(v)];
}

// Blanks go before the padding, so they don't use up any of the ten columns. The printouts pad the
// name with its blanks left in.
std::string ShortName(const CorrelationListFigures& f, std::int16_t v) {
  return PaddedRight(RemoveBlanks(NameOf(f, v)), 10);
}

// What row 3 says about a list that is cut short, has entries without a coefficient, or has
// figures too wide for their columns (tooWide).
std::string ListNote(const CorrelationList& list, bool tooWide) {
  int withoutR = 0;
  int tooFew = 0;  // pairs with fewer than two records where both are numbers
  // Entries sit in slots 1 to CorrCount; slot 0 is not an entry.
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    if (!list.CorrRShown[static_cast<std::size_t>(j)]) ++withoutR;
    if (list.CorrN[static_cast<std::size_t>(j)] < 2) ++tooFew;
  }
  std::string note;
  // A cut-short list is reported before anything else, and the other reasons are then left unsaid.
  // With 200 of 300 pairs listed and 3 without r: "Only the 200 strongest of 300 pairs are listed;
  // 3 of them have no r."
  if (list.PairCount > list.CorrCount) {
    note = "Only the " + std::to_string(list.CorrCount) + " strongest of " +
           std::to_string(list.PairCount) + " pairs are listed";
    if (withoutR > 0) note += "; " + std::to_string(withoutR) + " of them have no r";
    return note + ".";
  }
  const std::string pairs =
      std::to_string(withoutR) + (withoutR == 1 ? " pair has" : " pairs have");
  // Two facts must share the row here, so the reason for a missing r is shortened. Two pairs
  // without r, one of them for too few records, give "2 pairs have no r (too few numbers or one
  // value); too-wide figures are blank."
  if (tooWide) {
    if (withoutR == 0) return std::string(kTooWideNote);
    return pairs +
           (tooFew > 0 ? " no r (too few numbers or one value)"
                       : " no r (a variable with one value)") +
           "; too-wide figures are blank.";
  }
  // One pair with too few records is enough to change the wording for all pairs without r. The
  // text relies on such a pair having no r itself, so that withoutR is not 0 here.
  if (tooFew > 0) {
    if (withoutR == 1) return "1 pair has no r: fewer than two records where both are numbers.";
    return pairs + " no r: too few records with both numbers, or a single value.";
  }
  if (withoutR == 1) return "1 pair has no r: a variable with a single value, or values too large.";
  if (withoutR > 1) {
    return std::to_string(withoutR) +
           " pairs have no r: a variable with a single value, or values too large.";
  }
  // Still empty here: every pair has its r and every figure fits. ListNotes and the printouts test
  // for this and add no line.
  return note;
}

// The Spearman title is two characters longer (57 against 55), so one blank less in front keeps
// both centred on the same column.
std::string PrintedTitle(bool pearson) {
  return std::string(pearson ? 13 : 12, ' ') + std::string(CorrelationTitle(pearson));
}

// The line of a one-to-all entry on screen: the slope has the columns up to the intercept's,
// the intercept those up to the last printed column. tooWide is set when either does not fit.
std::string ScreenSlope(const CorrelationList& list, std::size_t slot, bool& tooWide) {
  // The slope starts at column 26 and the intercept at 46, which leaves 20 columns: two more than
  // the picture needs.
  return FigureTextWithin(kScreenLine, list.CorrSlope[slot], list.CorrLineShown[slot], 20, tooWide);
}
std::string ScreenIntercept(const CorrelationList& list, std::size_t slot, bool& tooWide) {
  return FigureTextWithin(kScreenLine, list.CorrIntercept[slot], list.CorrLineShown[slot],
                          RoomToPrintedEnd(46), tooWide);
}

// Formats every line just to learn whether one fails to fit; the texts are dropped. One flag
// passes through all the calls, so a figure that fits must not reset it.
bool AnyLineTooWide(const CorrelationList& list) {
  bool tooWide = false;
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    auto slot = static_cast<std::size_t>(j);
    ScreenSlope(list, slot, tooWide);
    ScreenIntercept(list, slot, tooWide);
  }
  return tooWide;
}

// The headings, the entries of the page and the list's notes; putEntry writes entry slot on row.
template <typename PutEntry>
Page ListPage(const CorrelationListFigures& f, std::int16_t listTop, std::string_view heading,
              std::string_view columns, std::string_view rule, std::vector<std::string> notes,
              PutEntry putEntry) {
  Page page;
  page.Put(4, 13, CorrelationTitle(f.pearson));
  page.Put(6, 1, heading);
  page.Put(8, 1, columns);
  page.Put(9, 1, rule);
  for (int k = 1; k <= kListPageRows; ++k) {
    // listTop counts the entries before this page. With listTop 10 and 13 entries, k = 1 to 3 puts
    // entries 11 to 13 on rows 10 to 12, and the other rows stay unwritten.
    const int j = listTop + k;
    if (j <= f.list.CorrCount) putEntry(page, 9 + k, static_cast<std::size_t>(j));
  }
  page.notes = std::move(notes);
  return page;
}

// What was left out, then the list's own note.
std::vector<std::string> ListNotes(const CorrelationListFigures& f, bool tooWide) {
  std::vector<std::string> notes = f.leftOut.notes;
  if (std::string note = ListNote(f.list, tooWide); !note.empty()) notes.push_back(std::move(note));
  return notes;
}

}  // namespace

std::vector<std::string> OneToAllNotes(const CorrelationListFigures& f) {
  return ListNotes(f, AnyLineTooWide(f.list));
}

std::vector<std::string> AllToAllNotes(const CorrelationListFigures& f) {
  // This list has no slope or intercept, so no figure can be too wide.
  return ListNotes(f, false);
}

Page OneToAllPage(const CorrelationListFigures& f, std::int16_t listTop) {
  return OneToAllPage(f, listTop, OneToAllNotes(f));
}

Page AllToAllPage(const CorrelationListFigures& f, std::int16_t listTop) {
  return AllToAllPage(f, listTop, AllToAllNotes(f));
}

Page OneToAllPage(const CorrelationListFigures& f, std::int16_t listTop,
                  std::vector<std::string> notes) {
  const CorrelationList& list = f.list;
  return ListPage(f, listTop, "1 to All: Independent(X): " + NameOf(f, f.x),
                  "Dependent(Y)  r         Slope               Y Intersect",
                  "------------  --------  ------------------  ------------------",
                  std::move(notes), [&](Page& page, int row, std::size_t slot) {
                    // FigureTextWithin needs a flag, but its result is dropped: the notes passed
                    // in already speak for the whole list.
                    bool tooWide = false;
                    page.Put(row, 1, ShortName(f, list.CorrY[slot]));
                    page.Put(row, 15,
                             FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot]));
                    page.Put(row, 26, ScreenSlope(list, slot, tooWide));
                    page.Put(row, 46, ScreenIntercept(list, slot, tooWide));
                  });
}

Page AllToAllPage(const CorrelationListFigures& f, std::int16_t listTop,
                  std::vector<std::string> notes) {
  const CorrelationList& list = f.list;
  return ListPage(f, listTop, "All to All;", "Independent(X)  Dependent(Y)    r",
                  "--------------  --------------  --------", std::move(notes),
                  [&](Page& page, int row, std::size_t slot) {
                    page.Put(row, 1, ShortName(f, list.CorrX[slot]));
                    page.Put(row, 17, ShortName(f, list.CorrY[slot]));
                    page.Put(row, 33,
                             FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot]));
                  });
}

Printout OneToAllPrintout(const CorrelationListFigures& f) {
  const CorrelationList& list = f.list;
  bool tooWide = false;
  // Slope and intercept in their pictures, blank where that would widen them.
  auto line = [&](double value, bool shown) {
    // The room is the picture's own width, less than the 20 columns a slope has on screen. The
    // too-wide note is therefore worked out afresh for paper instead of being taken from
    // OneToAllNotes.
    return FigureTextWithin(kPrintedLine, value, shown, kPrintedLine.size(), tooWide);
  };
  Printout printout = {{PrintedTitle(f.pearson)},
                       {""},
                       {"1 to All: Independent(X): " + NameOf(f, f.x)},
                       {""},
                       {"Dependent(Y)  r       Slope             Y Intersect"},
                       {"------------  ------  ----------------  ----------------"}};
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    auto slot = static_cast<std::size_t>(j);
    printout.push_back({PaddedRight(NameOf(f, list.CorrY[slot]), 10) + "    " +
                        FigureText("#.####-  ", list.CorrR[slot], list.CorrRShown[slot]) +
                        line(list.CorrSlope[slot], list.CorrLineShown[slot]) +
                        line(list.CorrIntercept[slot], list.CorrLineShown[slot])});
  }
  // Row 3 is not printed: the paper says what was left out and why figures are blank in its
  // last lines.
  for (const std::string& note : f.leftOut.notes)
    printout.push_back({note});
  // tooWide is complete only after the last entry has been formatted, so this call can't move
  // above the loop.
  if (const std::string note = ListNote(list, tooWide); !note.empty()) printout.push_back({note});
  return printout;
}

Printout AllToAllPrintout(const CorrelationListFigures& f) {
  const CorrelationList& list = f.list;
  Printout printout = {{""},
                       {PrintedTitle(f.pearson)},
                       {""},
                       {"All to All"},
                       {""},
                       {"Independent(X)  Dependent(Y)    r"},
                       {"--------------  --------------  --------"}};
  for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
    auto slot = static_cast<std::size_t>(j);
    // Ten columns of name and six blanks put Y at column 17 and r at column 33, the same places as
    // on the screen page.
    printout.push_back({PaddedRight(NameOf(f, list.CorrX[slot]), 10) + "      " +
                        PaddedRight(NameOf(f, list.CorrY[slot]), 10) + "      " +
                        FigureText(kScreenR, list.CorrR[slot], list.CorrRShown[slot])});
  }
  for (const std::string& note : f.leftOut.notes)
    printout.push_back({note});
  if (const std::string note = ListNote(list, false); !note.empty()) printout.push_back({note});
  // The form feed follows the notes so that they stay on the same sheet as the list.
  printout.push_back({"\f"});
  return printout;
}

}  // namespace tabulor
