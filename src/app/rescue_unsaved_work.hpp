#pragma once

#include <string>
#include <string_view>

#include "app/program.hpp"

namespace tabulor {

struct RescueOutcome {
  std::string written;  // the name the data set was written to, when it was
  std::string failure;  // why no rescue file could be written, when one was needed
};

// When the run ends without Quit (hang-up, terminate) and the data set has unsaved changes,
// writes it in the data set file format to a new file in the current directory, named so that
// the Load prompt takes it: the typed name cut to 6 characters, or "RESCUE" when no name was
// ever typed, then "~1" (so CLASS~1), the next free number when that is taken, up to "~99" with
// a name cut shorter; when all those are taken (another user may have made them), a "~" and four
// random letters and digits (CLA~7QX2). An existing file is never overwritten, the file is
// written whole or not at all, and it gets the permissions of the file the data set was loaded
// from or saved to, or owner-only (600) when there is none.
RescueOutcome RescueUnsavedWork(Program& program);

// The lines for standard error after a run that ended without Quit: why it ended and what
// became of the unsaved work.
std::string EndOfRunReport(std::string_view why, const RescueOutcome& rescue);

}  // namespace tabulor
