#pragma once

#include <cstdint>
#include <optional>

namespace tabulor {

// How an escape sequence began: ESC [ (CSI), ESC O (SS3), or the linux console's ESC [ [.
enum class Introducer { kCsi, kSs3, kLinuxCsi };

// The PC key a sequence stands for: an extended key (code 0 and a scan code) or, for the
// application keypad, an ordinary character.
struct PcKey {
  bool extended = true;
  std::uint8_t code = 0;
};

// The key of a complete sequence, by its introducer, its key number (the first parameter of a
// "~" sequence, 0 for the others) and its final byte; nothing for a sequence without a PC key.
std::optional<PcKey> KeyOfSequence(Introducer introducer, int number, char final);

// The DOS extended key that Alt with this ordinary key gives (letters, digits, "-" and "="), or
// nothing when the PC reports Alt with that key as the key alone.
std::optional<PcKey> AltKeyOf(unsigned char key);

}  // namespace tabulor
