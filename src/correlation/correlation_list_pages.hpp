#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "correlation/correlation_list_building.hpp"
#include "text/page.hpp"
#include "text/printout.hpp"

namespace tabulor {

// The list reports on rows 4 to 23: the headings, and entries listTop + 1 to listTop + 10 on
// rows 10 to 19 (rows past the last entry are blank). The note is the list's, on every page.
Page OneToAllPage(const CorrelationListFigures& figures, std::int16_t listTop);
Page AllToAllPage(const CorrelationListFigures& figures, std::int16_t listTop);

// The notes of row 3, the same on every page of a list; the menus work them out once and page
// with them, as finding a one-to-all note formats every entry's line.
std::vector<std::string> OneToAllNotes(const CorrelationListFigures& figures);
std::vector<std::string> AllToAllNotes(const CorrelationListFigures& figures);
Page OneToAllPage(const CorrelationListFigures& figures, std::int16_t listTop,
                  std::vector<std::string> notes);
Page AllToAllPage(const CorrelationListFigures& figures, std::int16_t listTop,
                  std::vector<std::string> notes);

// The whole lists as Print sends them. One-to-all ends without a form feed; all-to-all begins
// with the empty line that tests the printer and ends with one.
Printout OneToAllPrintout(const CorrelationListFigures& figures);
Printout AllToAllPrintout(const CorrelationListFigures& figures);

// Entries per page, and the last list top each list pages to, whatever its length.
inline constexpr std::int16_t kListPageRows = 10;
inline constexpr std::int16_t kOneToAllLastTop = 30;
inline constexpr std::int16_t kAllToAllLastTop = 190;

}  // namespace tabulor
