#pragma once

#include <string>

#include "app/program.hpp"

namespace tabulor {

// When the run ends without Quit (hang-up, terminate) and the data set has unsaved changes,
// writes it in the data set file format to the typed name plus ".save", or "tabulor.save" when
// no name was ever typed, in the current directory. An existing file is never overwritten: the
// next free name of ".save.1" to ".save.9" is taken instead. Returns the name written, or ""
// when nothing needed saving or nothing could be written.
std::string RescueUnsavedWork(Program& program);

}  // namespace tabulor
