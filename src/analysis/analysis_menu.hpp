#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "shell/key_name.hpp"

namespace tabulor {

// The Analyze command.
void AnalysisMenu(Program& program);
// Asks for a variable name until it names a variable or the user presses Escape. Returns the
// name of the key that ended the last field; variable is set only when a name was found.
Key PromptForVariable(Program& program, int row, int col, std::string_view prompt,
                      std::int16_t& variable);
// Empties the work texts of the cross tabulation and the scatter plot.
void ClearAnalysisWork(Program& program);

}  // namespace tabulor
