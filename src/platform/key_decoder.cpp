#include "platform/key_decoder.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"

namespace tabulor {
namespace {

constexpr unsigned char kEsc = 0x1b;

bool IsParameter(unsigned char byte) {
  return byte >= 0x30 && byte <= 0x3f;
}
bool IsIntermediate(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x2f;
}
bool IsFinal(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7e;
}

// The fields of a parameter text such as "1;5"; an empty field is 0. Nothing when the text holds
// anything but digits and semicolons (private modes, sub-parameters): no key of ours has those.
std::optional<std::vector<int>> ParameterFields(std::string_view text) {
  std::vector<int> fields{0};
  for (char c : text) {
    if (c == ';') {
      fields.push_back(0);
    } else if (c >= '0' && c <= '9') {
      fields.back() = std::min(fields.back() * 10 + (c - '0'), 100000);
    } else {
      return std::nullopt;
    }
  }
  return fields;
}

std::optional<char> AltArrow(PcKey key) {
  if (!key.extended) return std::nullopt;
  switch (key.code) {
    case 72:
      return '\x08';
    case 77:
      return '\x06';
    case 80:
      return '\x02';
    case 75:
      return '\x04';
    default:
      return std::nullopt;
  }
}

}  // namespace

void KeyDecoder::Add(unsigned char byte) {
  idleMs_ = 0;
  switch (state_) {
    case State::kGround:
      Ground(byte);
      break;
    case State::kEscape:
      AfterEscape(byte);
      break;
    case State::kCsi:
    case State::kSs3:
      InSequence(byte);
      break;
    case State::kLinuxCsi:
      InLinuxCsi(byte);
      break;
    case State::kUtf8:
      InUtf8(byte);
      break;
  }
}

void KeyDecoder::Idle(int elapsedMs) {
  if (!Pending()) {
    idleMs_ = 0;
    return;
  }
  idleMs_ += std::max(elapsedMs, 0);
  if (idleMs_ >= kEscapeWaitMs) Timeout();
}

void KeyDecoder::Timeout() {
  idleMs_ = 0;
  State state = state_;
  bool alt = altPrefix_;
  bool bare = parameters_.empty() && !intermediate_;
  Restart();
  if (alt) EmitText("\x1b");
  switch (state) {
    case State::kEscape:
      EmitText("\x1b");
      break;
    // ESC [ or ESC O and nothing after: Alt with "[" or "O".
    case State::kCsi:
      if (bare) AltWith('[');
      break;
    case State::kSs3:
      if (bare) AltWith('O');
      break;
    default:
      break;  // a fragment: dropped
  }
}

std::string KeyDecoder::NextKey() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Ground(unsigned char byte) {
  if (byte == kEsc) {
    state_ = State::kEscape;
    sequenceLength_ = 1;
  } else if (byte == '\r' || byte == '\n') {
    EmitText("\r");
  } else if (byte == 0x7f || byte == 0x08) {
    EmitText("\x08");
  } else if (byte == 0) {
    Emit(PcKey{true, 3});  // Ctrl+@ (Ctrl+Space) is the PC's code 0 and scan code 3
  } else if (byte < 0x80) {
    EmitText(std::string(1, static_cast<char>(byte)));
  } else if (byte >= 0xc2 && byte <= 0xdf) {
    StartUtf8(byte & 0x1fu, 1, 0x80);
  } else if (byte >= 0xe0 && byte <= 0xef) {
    StartUtf8(byte & 0x0fu, 2, 0x800);
  } else if (byte >= 0xf0 && byte <= 0xf4) {
    StartUtf8(byte & 0x07u, 3, 0x10000);
  }
  // Any other byte cannot begin a UTF-8 character: dropped.
}

void KeyDecoder::StartUtf8(char32_t bits, int continuations, char32_t smallest) {
  state_ = State::kUtf8;
  codePoint_ = bits;
  continuationsLeft_ = continuations;
  smallestCodePoint_ = smallest;
}

void KeyDecoder::AfterEscape(unsigned char byte) {
  ++sequenceLength_;
  if (byte == '[' || byte == 'O') {
    state_ = byte == '[' ? State::kCsi : State::kSs3;
    parameters_.clear();
    intermediate_ = false;
  } else if (byte == kEsc) {
    // Of three ESCs in a row the first is surely the Escape key.
    if (altPrefix_) EmitText("\x1b");
    altPrefix_ = true;
  } else {
    bool alt = altPrefix_;
    Restart();
    if (alt) EmitText("\x1b");
    AltWith(byte);
  }
}

void KeyDecoder::AltWith(unsigned char byte) {
  if (std::optional<PcKey> key = AltKeyOf(byte)) {
    Emit(*key);
  } else {
    Ground(byte);
  }
}

void KeyDecoder::InSequence(unsigned char byte) {
  if (++sequenceLength_ > kLongestSequence) {
    Restart();
    return;
  }
  // rxvt ends Shift+PgUp and its kind with "$", which is otherwise an intermediate byte.
  bool rxvtShifted = byte == '$' && state_ == State::kCsi && !parameters_.empty();
  if (IsParameter(byte)) {
    parameters_.push_back(static_cast<char>(byte));
  } else if (IsIntermediate(byte) && !rxvtShifted) {
    intermediate_ = true;
  } else if (IsFinal(byte) || rxvtShifted) {
    if (state_ == State::kCsi && byte == '[' && parameters_.empty() && !intermediate_) {
      state_ = State::kLinuxCsi;
    } else {
      FinishSequence(state_ == State::kCsi ? Introducer::kCsi : Introducer::kSs3,
                     static_cast<char>(byte));
    }
  } else {
    // A control byte or a non-ASCII byte ends the sequence unfinished; it counts on its own.
    Restart();
    Ground(byte);
  }
}

void KeyDecoder::InLinuxCsi(unsigned char byte) {
  if (byte >= 0x20 && byte <= 0x7e) {
    FinishSequence(Introducer::kLinuxCsi, static_cast<char>(byte));
  } else {
    Restart();
    Ground(byte);
  }
}

void KeyDecoder::InUtf8(unsigned char byte) {
  if (byte < 0x80 || byte > 0xbf) {
    Restart();
    Ground(byte);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (byte & 0x3fu);
  if (--continuationsLeft_ > 0) return;
  char32_t codePoint = codePoint_;
  bool valid = codePoint >= smallestCodePoint_ && codePoint <= 0x10ffff &&
               !(codePoint >= 0xd800 && codePoint <= 0xdfff);
  Restart();
  if (!valid) return;
  // Only the upper half: the glyphs of the control codes would otherwise type as control keys
  // (the smiley on code 2 as Alt+Down).
  if (std::optional<unsigned char> code = Cp437UpperHalfCode(codePoint)) {
    EmitText(std::string(1, static_cast<char>(*code)));
  }
}

void KeyDecoder::FinishSequence(Introducer introducer, char final) {
  bool alt = altPrefix_;
  bool intermediate = intermediate_;
  std::optional<std::vector<int>> fields = ParameterFields(parameters_);
  Restart();
  if (intermediate || !fields) return;

  // rxvt marks Shift, Ctrl and Ctrl+Shift on the editing keys by the final byte.
  if (introducer == Introducer::kCsi && (final == '$' || final == '^' || final == '@')) {
    final = '~';
  }
  const std::vector<int>& p = *fields;
  bool tilde = final == '~';
  int number = tilde ? p[0] : 0;
  // xterm's modifier is the second field ("CSI 1;3A", "CSI 5;5~"); older forms put it first.
  int modifier = p.size() > 1 ? p[1] : (tilde ? 1 : p[0]);
  std::optional<PcKey> key = KeyOfSequence(introducer, number, final);
  if (!key) return;

  bool altHeld = alt || (modifier >= 2 && ((modifier - 1) & 2) != 0);
  std::optional<char> altArrow = AltArrow(*key);
  if (altHeld && altArrow) {
    EmitText(std::string(1, *altArrow));
  } else {
    Emit(*key);
  }
}

void KeyDecoder::Restart() {
  state_ = State::kGround;
  altPrefix_ = false;
  parameters_.clear();
  intermediate_ = false;
  sequenceLength_ = 0;
  codePoint_ = 0;
  continuationsLeft_ = 0;
}

void KeyDecoder::Emit(PcKey key) {
  if (key.extended) {
    EmitText(std::string{'\0', static_cast<char>(key.code)});
  } else {
    EmitText(std::string(1, static_cast<char>(key.code)));
  }
}

void KeyDecoder::EmitText(std::string text) {
  keys_.push_back(std::move(text));
}

}  // namespace tabulor
