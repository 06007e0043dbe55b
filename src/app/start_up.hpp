#pragma once

#include <string>

#include "app/program.hpp"

namespace tabulor {

// The whole run: start-up, title, main menu until Quit, farewell. A starting data set named on
// the command line is loaded before the title.
void RunProgram(Program& program, const std::string& startingDataSet = "");
// The main menu on row 1; returns when the user quits.
void MainLoop(Program& program);
// The title block, until a key is pressed.
void ShowTitle(Program& program);
// Where an installed program finds its table files.
const char* InstalledDataDirectory();

}  // namespace tabulor
