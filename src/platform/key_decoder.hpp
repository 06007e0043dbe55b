#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/terminal_quirks.hpp"

namespace tabulor {

// Turns the bytes a terminal sends into the DOS keystroke texts the program reads: one
// character for an ordinary key, code 0 and the scan code for an extended key.
//
// It is given bytes and the time that passed without bytes; it never reads input or a clock.
// - Escape sequences of the common terminal families become PC keys (terminal_quirks.cpp);
//   Shift and Ctrl on a key are dropped, Alt on an arrow gives the Alt+keypad codes 8, 6, 2, 4.
// - A lone ESC is the Escape key once kEscapeWaitMs pass without another byte.
// - ESC and an ordinary key is Alt with that key: letters, digits, "-" and "=" give the DOS
//   Alt codes (extended keys without a name in the program), any other key comes alone.
// - UTF-8 characters that code page 437 has become their CP437 code; others are dropped.
// - Unknown sequences, stray bytes and fragments are consumed and give no key; a sequence
//   longer than kLongestSequence bytes is cut off. No input makes more keys than bytes.
class KeyDecoder {
 public:
  static constexpr int kEscapeWaitMs = 30;
  static constexpr std::size_t kLongestSequence = 32;

  void Add(unsigned char byte);
  // Reports elapsedMs without a byte; settles an unfinished sequence once the wait is over.
  void Idle(int elapsedMs);
  // Settles an unfinished sequence now.
  void Timeout();

  // True while bytes wait for the rest of their sequence.
  bool Pending() const { return state_ != State::kGround; }
  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key; "" when there is none.
  std::string NextKey();

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxCsi, kUtf8 };

  void Ground(unsigned char byte);
  void AfterEscape(unsigned char byte);
  void InSequence(unsigned char byte);
  void InLinuxCsi(unsigned char byte);
  void InUtf8(unsigned char byte);
  void StartUtf8(char32_t bits, int continuations, char32_t smallest);
  void AltWith(unsigned char byte);
  void FinishSequence(Introducer introducer, char final);
  void Restart();
  void Emit(PcKey key);
  void EmitText(std::string text);

  State state_ = State::kGround;
  bool altPrefix_ = false;     // an ESC came before the ESC that opened this sequence
  std::string parameters_;     // parameter bytes of the sequence being read
  bool intermediate_ = false;  // the sequence has intermediate bytes: none of ours
  std::size_t sequenceLength_ = 0;
  char32_t codePoint_ = 0;
  int continuationsLeft_ = 0;
  char32_t smallestCodePoint_ = 0;
  int idleMs_ = 0;
  std::deque<std::string> keys_;
};

}  // namespace tabulor
