#pragma once

#include "shell/session.hpp"

namespace tabulor {

// The key-help lines of row 24, numbered as the screens know them.
enum class HelpContext {
  MainMenu = 1,        // the main menu bar
  StepBack = 2,        // prompts and fields: Escape steps back
  Grid = 3,            // the grid editor
  ReportMenu = 4,      // menus below the main menu
  CrosstabScroll = 5,  // the crosstab report
  ListScroll = 6,      // the correlation lists
};

// The key-help line on row 24; any other context only blanks the row.
void ShowHelpLine(Session& session, HelpContext context);

}  // namespace tabulor
