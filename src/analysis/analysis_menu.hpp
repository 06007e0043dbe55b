#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/analysis_settings.hpp"
#include "anova/group_table.hpp"
#include "correlation/correlation_state.hpp"
#include "crosstab/crosstab_state.hpp"
#include "records/data_set.hpp"
#include "shell/key_name.hpp"
#include "shell/session.hpp"
#include "tables/stat_tables.hpp"

namespace tabulor {

// What the Analyze command works with.
struct AnalysisWork {
  Session& session;
  DataSet& data;
  StatTables& tables;
  AnalysisMenus& menus;
  AnovaState& anova;
  CorrelationState& correlation;
  CrosstabState& crosstab;
  EditorPosition& editor;  // the grid is drawn again after each report
};

// The Analyze command.
void AnalysisMenu(const AnalysisWork& work);
// Asks for a variable name until it names a variable or the user presses Escape. Returns the
// name of the key that ended the last field; variable is set only when a name was found.
Key PromptForVariable(Session& session, const DataSet& data, int row, int col,
                      std::string_view prompt, std::int16_t& variable);
// Empties the work texts of the cross tabulation and the scatter plot.
void ClearAnalysisWork(CrosstabState& crosstab, CorrelationState& correlation);

}  // namespace tabulor
