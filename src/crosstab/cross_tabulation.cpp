#include <algorithm>
#include <string>

#include "crosstab/crosstab_counts.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "dataset/empty_data_set.hpp"
#include "dataset/group_runs.hpp"
#include "records/record_ordering.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "tables/critical_values.hpp"
#include "text/number_picture.hpp"

namespace tabulor {

namespace {

// At most 5 X categories (11 columns each, from column 15) and 4 Y categories (3 rows each,
// from row 10) are shown, starting after the scroll offsets.
void DrawCrosstabTable(Session& session, const CrosstabState& s, std::int16_t columnOffset,
                       std::int16_t rowOffset) {
  ClearLines(session, 7, 23);
  const std::int16_t firstColumn = static_cast<std::int16_t>(columnOffset + 1);
  const std::int16_t lastColumn = std::min<std::int16_t>(columnOffset + 5, s.CrossXCount);
  const std::int16_t firstRow = static_cast<std::int16_t>(rowOffset + 1);
  const std::int16_t lastRow = std::min<std::int16_t>(rowOffset + 4, s.CrossYCount);

  session.Locate(8, 15);
  for (std::int16_t b = firstColumn; b <= lastColumn; ++b)
    session.Print(s.CrossXLabel[b] + " ");
  session.Print("Total");

  int shownRows = 0;
  for (std::int16_t a = firstRow; a <= lastRow; ++a, ++shownRows) {
    const int row = 10 + 3 * shownRows;
    session.PrintAt(row, 1, s.CrossYLabel[a] + " O:");
    session.Locate(row, 15);
    for (std::int16_t b = firstColumn; b <= lastColumn; ++b) {
      session.Print(FormatPicture("###        ", s.CrossObserved[a][b]));
    }
    session.Print(FormatPicture("###        ", s.CrossRowTotal[a]));
    session.PrintAt(row + 1, 1, "           T:");
    session.Locate(row + 1, 15);
    for (std::int16_t b = firstColumn; b <= lastColumn; ++b) {
      session.Print(FormatPicture("###.####   ", s.CrossExpected[a][b]));
    }
  }

  const int totalsRow = 10 + 3 * shownRows;
  session.PrintAt(totalsRow, 1, "      Totals: ");
  session.Locate(totalsRow, 15);
  for (std::int16_t b = firstColumn; b <= lastColumn; ++b) {
    session.Print(FormatPicture("###        ", s.CrossColumnTotal[b]));
  }
  session.Print(FormatPicture("###", s.CrossGrandTotal));
}

// Row 6 ends at column 80. A chi-square beyond its picture widens it and pushes the p text
// along; the one text that can then pass column 80 (a large chi-square on a d.f. beyond the
// table) has a short form for the screen. The printout keeps the whole text.
std::string ScreenPText(const std::string& pText, std::size_t room) {
  if (pText.size() <= room) return pText;
  if (pText == kDfBeyondTableText) return "p: df too large";
  return pText.substr(0, room);  // no other text meets a widened chi-square of 200 records
}

void DrawCrosstabHeading(Session& session, const DataSet& data, const CrosstabState& s,
                         std::int16_t x, std::int16_t y, std::int16_t df, double chiSquare) {
  ClearLines(session, 3, 23);
  session.PrintAt(4, 23, "C r o s s t a b   A n a l y s i s");
  session.PrintAt(6, 1, "X: " + data.VarName[x] + "  Y: " + data.VarName[y]);
  session.PrintAt(6, 29, "d.f.: " + FormatPicture("###", df));
  const std::string chiSquareText = "Chi-Square: " + FormatPicture("###.####-", chiSquare) + " ";
  const std::size_t used = 41 + chiSquareText.size();
  session.PrintAt(6, 42, chiSquareText + ScreenPText(s.CrossPText, used < 80 ? 80 - used : 0));
}

// The categories of x and then of y into the state, each found on the records sorted by it; the
// records are back in their order afterwards. False when a variable has too many categories (the
// refusal has been shown).
bool FindCategories(Session& session, DataSet& data, CrosstabState& s, std::int16_t x,
                    std::int16_t y) {
  RecordOrderGuard guard(data);
  session.ErrorFlag = false;
  SortRecordsByVariable(data, x, 1, data.RecordCount);
  GroupLabels xLabels = BuildGroupLabels(session, data, x);
  if (session.ErrorFlag) return false;
  s.CrossXLabel = xLabels.labels;
  s.CrossXCount = xLabels.count;

  session.ErrorFlag = false;
  SortRecordsByVariable(data, y, 1, data.RecordCount);
  GroupLabels yLabels = BuildGroupLabels(session, data, y);
  if (session.ErrorFlag) return false;
  s.CrossYLabel = yLabels.labels;
  s.CrossYCount = yLabels.count;
  return true;
}

}  // namespace

void CrossTabulation(Session& session, DataSet& data, const StatTables& tables, CrosstabState& s,
                     std::int16_t x, std::int16_t y) {
  if (RefuseEmptyDataSet(session, data)) return;

  OneMomentPlease(session);
  session.CurrentReport = ReportShown::Crosstab;
  std::int16_t columnOffset = 0;
  std::int16_t rowOffset = 0;
  const std::int16_t menuIndex = s.CrosstabMenuIndex;
  const bool printWide = s.PrintWide;
  s = CrosstabState{};
  s.CrosstabMenuIndex = menuIndex;
  s.PrintWide = printWide;

  if (!FindCategories(session, data, s, x, y)) {
    session.CurrentReport = ReportShown::None;
    return;
  }

  // Counting and statistics
  CrosstabFigures figures = CountCrosstab(s, data, x, y);
  s.CrossPText = ChiSquareText(tables, figures.df, figures.chiSquare);

  DrawCrosstabHeading(session, data, s, x, y, figures.df, figures.chiSquare);
  DrawCrosstabTable(session, s, columnOffset, rowOffset);

  for (;;) {
    ClearLine(session, 2);
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Print", s.CrosstabMenuIndex);
    const Key key = answer.keyName;
    if (key == Key::Escape || (key == Key::Return && answer.choice == "Menu")) break;
    if (key == Key::Return && answer.choice == "Print") {
      PrintCrosstab(session, data, s, x, y, figures.df, figures.chiSquare);
      continue;
    }
    if (key == Key::AltLeftArrow) {
      if (columnOffset != 0) columnOffset = static_cast<std::int16_t>(columnOffset - 5);
    } else if (key == Key::AltRightArrow) {
      if (columnOffset != 5) columnOffset = static_cast<std::int16_t>(columnOffset + 5);
    } else if (key == Key::AltUpArrow) {
      if (rowOffset != 0) rowOffset = static_cast<std::int16_t>(rowOffset - 4);
    } else if (key == Key::AltDownArrow) {
      if (rowOffset != 8) rowOffset = static_cast<std::int16_t>(rowOffset + 4);
    }
    DrawCrosstabTable(session, s, columnOffset, rowOffset);
  }
  session.CurrentReport = ReportShown::None;
}

}  // namespace tabulor
