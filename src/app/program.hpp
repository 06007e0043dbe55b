#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_settings.hpp"
#include "anova/group_table.hpp"
#include "correlation/correlation_state.hpp"
#include "crosstab/crosstab_state.hpp"
#include "records/data_set.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// All state of one run. Nothing mutable lives outside it, so every test starts a fresh run.
struct Program {
  Program(Terminal& terminal, PrinterPort& printer, FileStore& files,
          std::vector<std::string> tableDirectories_ = {""})
      : session(terminal, printer, files), tableDirectories(std::move(tableDirectories_)) {}

  Session session;
  // Where the table files are looked for, in order; "" is the current directory.
  std::vector<std::string> tableDirectories;

  DataSet data;
  EditorPosition editor;
  DefineMenus define;
  StatTables tables;
  std::int16_t MainMenuIndex = 1;
  AnalysisMenus analysis;
  AnovaState anova;
  CorrelationState correlation;
  CrosstabState crosstab;

  // A message for row 3 when the main menu first shows (a table file that could not be read).
  std::string pendingNotice;
};

}  // namespace tabulor
