#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/help_topic.hpp"
#include "shell/key_name.hpp"
#include "shell/session.hpp"

namespace tabulor {

// How a menu bar ended: keyName is the name of the key that ended it; choice is the highlighted
// item when that key was Return and empty otherwise (callers act on it only after Return).
struct MenuAnswer {
  std::string choice;
  Key keyName = Key::None;
};

// A row of items separated by single blanks, driven by Left/Right, first letters, Return and
// Escape. index is the item highlighted first and, on return, the item highlighted last.
// F1 shows the help page of the bar (found from its row and items unless help names it) and
// then the bar again, as it was.
MenuAnswer MenuBar(Session& session, int row, int col, std::string_view items, std::int16_t& index,
                   std::optional<HelpTopic> help = std::nullopt);

}  // namespace tabulor
