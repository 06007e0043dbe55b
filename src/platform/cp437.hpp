#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// The UTF-8 form of a code page 437 character, as a terminal shows it.
std::string_view Cp437ToUtf8(unsigned char code);
// Code page 437 text as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

// The code page 437 code, 128 to 255, of a Unicode character, or nothing when the code page
// lacks it. Codes below 128 are left out: their glyphs stand for control codes.
std::optional<unsigned char> Cp437UpperHalfCode(char32_t codePoint);

}  // namespace tabulor
