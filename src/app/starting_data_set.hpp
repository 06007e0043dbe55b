#pragma once

#include <string>

#include "app/program.hpp"

namespace tabulor {

// Loads the data set named on the command line as Load loads a typed name. Returns the notice
// for row 3 once the main menu shows: Load's refusal (the data set stays empty), or, when the
// name does not fit the 8 characters of the Save prompt, that Save offers no name. "" otherwise.
std::string LoadStartingDataSet(Program& program, const std::string& name);

}  // namespace tabulor
