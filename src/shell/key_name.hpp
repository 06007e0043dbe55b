#pragma once

#include <string>

namespace tabulor {

// The name of a non-empty keystroke: "Return", "Escape", "AltUpArrow", ..., or "None".
std::string KeyName(const std::string& key);

}  // namespace tabulor
