#pragma once

#include <string_view>

namespace tabulor {

// The UTF-8 form of a code page 437 character, as a terminal shows it.
std::string_view Cp437ToUtf8(unsigned char code);

}  // namespace tabulor
