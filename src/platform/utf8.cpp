/*
 * Joins the payload bits of one character's bytes into a code point, so E2 82 AC gives 0x20AC; the
 * view's length alone picks the lead byte's mask.
 */
#include "platform/utf8.hpp"

namespace tabulor {

char32_t DecodeUtf8(std::string_view character) {
  if (character.empty() || character.size() > 4) return 0;
  auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
  };
  static constexpr char32_t kLeadBits[] = {0x7f, 0x1f, 0x0f, 0x07};
  char32_t code = byte(0) & kLeadBits[character.size() - 1];
  for (std::size_t i = 1; i < character.size(); ++i) {
    code = (code << 6) | (byte(i) & 0x3f);
  }
  return code;
}

}  // namespace tabulor
