#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "text/printout.hpp"

namespace tabulor::testing {

// The printout without the lines that print the given notes, which a page's printout has after
// its rows (ScreenCopy): what a report printed beside what it left out.
inline Printout WithoutNoteLines(Printout printout, const std::vector<std::string>& notes) {
  std::erase_if(printout, [&notes](const PrintedLine& line) {
    return std::any_of(notes.begin(), notes.end(), [&line](const std::string& note) {
      return !note.empty() && (line.text == note || line.text == "   " + note);
    });
  });
  return printout;
}

// Whether the printout prints the note.
inline bool PrintsNote(const Printout& printout, const std::string& note) {
  return WithoutNoteLines(printout, {note}).size() < printout.size();
}

// A report's JSON figures without what it says was left out, to set beside the figures of the
// records that were left in.
inline nlohmann::json WithoutLeftOut(nlohmann::json figures) {
  for (const char* key : {"left_out", "left_out_by_variable", "rows_below_blank", "notes"})
    figures.erase(key);
  return figures;
}

}  // namespace tabulor::testing
