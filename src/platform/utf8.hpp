#pragma once

#include <string_view>

namespace tabulor {

// The code point of one UTF-8 character of up to four bytes (0 for any other text).
char32_t DecodeUtf8(std::string_view character);

}  // namespace tabulor
