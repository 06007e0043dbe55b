/*
 * Feeds a KeyDecoder the bytes that terminals send and compares the keys that come out with the PC
 * keystroke texts. Bytes go in through Add, finished keys queue up until HasKey and NextKey take
 * them out, and waiting is simulated by calls, Idle for some milliseconds and Timeout for the end
 * of the wait, so no test sleeps. The table tests share Case, Decode and Notation; the later ones
 * look at the length limit, the wait after an ESC and random input.
 */
#include "platform/key_decoder.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/key_codes.hpp"
#include "platform/key_notation.hpp"

namespace tabulor {
namespace {

// Keys are taken out only after the last byte, so a case sees the whole queue in order. The
// decoder is the caller's, which lets a test ask afterwards whether anything is still pending.
std::vector<std::string> Decode(KeyDecoder& decoder, const std::string& bytes, bool settle) {
  for (char c : bytes) {
    // Where char is signed, a byte such as 0xC3 would be negative without the cast.
    decoder.Add(static_cast<unsigned char>(c));
  }
  if (settle) decoder.Timeout();
  std::vector<std::string> keys;
  while (decoder.HasKey())
    keys.push_back(decoder.NextKey());
  return keys;
}

// Both sides of a comparison go through this, so a failure prints key names instead of raw control
// bytes. An empty list gives an empty text.
std::string Notation(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) {
    text += FormatKey(key) + " ";
  }
  return text;
}

// Expected codes: the PC keystroke texts of key_codes.hpp (code 0 + scan code: Up 72, Left 75,
// Right 77, Down 80, PgUp 73, PgDn 81, Home 71, End 79, Ins 82, Del 83, F1-F10 59-68) and the
// Alt codes of the PC keyboard's scan code table (F11 133, F12 134, Alt+Q..P 16-25, Alt+A..L
// 30-38, Alt+Z..M 44-50, Alt+1..0 120-129).
struct Case {
  const char* what;
  std::string bytes;
  bool settle;  // the wait for more bytes ran out at the end
  std::vector<std::string> keys;
};

// A string rather than a literal, so that + joins it to what follows. It also keeps the hex escape
// apart from the next letter: "\x1ba" would be read as one longer escape, not as ESC and "a".
const std::string E = "\x1b";
// Built by count, because a string made from the literal "\0" stops at the zero and is empty.
const std::string kNul(1, '\0');

TEST(KeyDecoder, SequencesOfTheTerminalFamilies) {
  // The number after the semicolon is 1 plus the modifier bits Shift 1, Alt 2 and Ctrl 4. So 3 is
  // Alt, and 4 is Shift and Alt, which still gives the Alt arrow; 2 and 5 have no Alt bit and give
  // the plain key.
  const std::vector<Case> cases = {
      {"CSI arrows",
       E + "[A" + E + "[B" + E + "[C" + E + "[D",
       false,
       {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
      {"SS3 arrows",
       E + "OA" + E + "OB" + E + "OC" + E + "OD",
       false,
       {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
      {"Home End, xterm",
       E + "[H" + E + "[F" + E + "OH" + E + "OF",
       false,
       {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd}},
      {"Home End, VT220 and rxvt",
       E + "[1~" + E + "[4~" + E + "[7~" + E + "[8~",
       false,
       {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd}},
      {"editing keys",
       E + "[2~" + E + "[3~" + E + "[5~" + E + "[6~",
       false,
       {keys::kInsert, keys::kDelete, keys::kPageUp, keys::kPageDown}},
      {"F1-F4 SS3",
       E + "OP" + E + "OQ" + E + "OR" + E + "OS",
       false,
       {keys::Function(1), keys::Function(2), keys::Function(3), keys::Function(4)}},
      {"F1-F4 CSI n~",
       E + "[11~" + E + "[12~" + E + "[13~" + E + "[14~",
       false,
       {keys::Function(1), keys::Function(2), keys::Function(3), keys::Function(4)}},
      {"F1-F5 linux console",
       E + "[[A" + E + "[[B" + E + "[[C" + E + "[[D" + E + "[[E",
       false,
       {keys::Function(1), keys::Function(2), keys::Function(3), keys::Function(4),
        keys::Function(5)}},
      {"F5-F10",
       E + "[15~" + E + "[17~" + E + "[18~" + E + "[19~" + E + "[20~" + E + "[21~",
       false,
       {keys::Function(5), keys::Function(6), keys::Function(7), keys::Function(8),
        keys::Function(9), keys::Function(10)}},
      {"F11 F12", E + "[23~" + E + "[24~", false, {keys::Extended(133), keys::Extended(134)}},
      {"Alt arrows, xterm modifier 3",
       E + "[1;3A" + E + "[1;3C" + E + "[1;3B" + E + "[1;3D",
       false,
       {keys::kAltUp, keys::kAltRight, keys::kAltDown, keys::kAltLeft}},
      {"Alt arrows, ESC before the sequence",
       E + E + "[A" + E + E + "OC" + E + E + "[B",
       false,
       {keys::kAltUp, keys::kAltRight, keys::kAltDown}},
      {"Alt+Shift arrow is Alt", E + "[1;4D", false, {keys::kAltLeft}},
      {"Shift and Ctrl arrows are plain",
       E + "[1;2A" + E + "[1;5D" + E + "[a" + E + "Oc",
       false,
       {keys::kUp, keys::kLeft, keys::kUp, keys::kRight}},
      {"modified editing keys are plain",
       E + "[3;5~" + E + "[5^" + E + "[6$" + E + "[1;2P",
       false,
       {keys::kDelete, keys::kPageUp, keys::kPageDown, keys::Function(1)}},
      {"Alt on a non-arrow key is dropped", E + E + "[5~", false, {keys::kPageUp}},
      {"application keypad",
       E + "OM" + E + "Op" + E + "Oy" + E + "Om",
       false,
       {keys::kReturn, "0", "9", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(Notation(Decode(decoder, c.bytes, c.settle)), Notation(c.keys));
    // No case here lets the wait run out, so each sequence has to be complete at its own final
    // byte.
    EXPECT_FALSE(decoder.Pending());
  }
}

TEST(KeyDecoder, OrdinaryKeysEscapeAndAlt) {
  // An ESC may be the Escape key, an Alt prefix or the start of a sequence, and what follows
  // decides. In ESC ESC ESC [A the first is a key of its own and the other two make Alt+Up. ESC O
  // and ESC [ could still grow into a sequence, so they need the wait to end: O is the ninth key
  // from Q, 16 + 8 = 24, while "[" has no Alt code and comes out as itself.
  const std::vector<Case> cases = {
      {"letters and digits", "aZ7 ~", false, {"a", "Z", "7", " ", "~"}},
      {"Return as CR and as LF", "\r\n", false, {keys::kReturn, keys::kReturn}},
      {"Backspace as DEL and as BS", "\x7f\x08", false, {keys::kBackspace, keys::kBackspace}},
      {"Tab and Ctrl keys pass as their codes",
       "\t\x02\x04\x06\x03",
       false,
       {"\t", "\x02", "\x04", "\x06", "\x03"}},
      {"Ctrl+Space is extended code 3", kNul, false, {keys::Extended(3)}},
      {"lone Escape only once the wait is over", E, true, {keys::kEscape}},
      {"two Escapes", E + E, true, {keys::kEscape, keys::kEscape}},
      {"three Escapes", E + E + E, true, {keys::kEscape, keys::kEscape, keys::kEscape}},
      {"Escape then a sequence", E + E + E + "[A", false, {keys::kEscape, keys::kAltUp}},
      {"Alt+letters give the PC Alt codes",
       E + "q" + E + "P" + E + "a" + E + "m" + E + "s",
       false,
       {keys::Extended(16), keys::Extended(25), keys::Extended(30), keys::Extended(50),
        keys::Extended(31)}},
      {"Alt+digits",
       E + "1" + E + "9" + E + "0",
       false,
       {keys::Extended(120), keys::Extended(128), keys::Extended(129)}},
      {"Alt with a key without Alt code is the key",
       E + "," + E + "\r",
       false,
       {",", keys::kReturn}},
      {"Alt+O and Alt+[ once the wait is over", E + "O", true, {keys::Extended(24)}},
      {"Alt+[", E + "[", true, {"["}},
      {"Escape, then Alt+letter", E + E + "x", false, {keys::kEscape, keys::Extended(45)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(Notation(Decode(decoder, c.bytes, c.settle)), Notation(c.keys));
  }
}

// A character is turned into its code page 437 byte: C3 A9 is U+00E9, which is 130, or 0x82. The
// glyphs E2 98 BB and E2 99 A0 have the codes 2 and 6 there, and passing those on would type
// Ctrl+B and Ctrl+F. A byte that can't continue a character drops the unfinished part but is
// itself decoded afresh, so C3 followed by "a" still types "a".
TEST(KeyDecoder, Utf8BecomesCodePage437) {
  // Codes from the code page 437 chart: e acute 130, u umlaut 129, box line 196, pound 156,
  // beta/sharp s 225, no-break space 255.
  const std::vector<Case> cases = {
      {"two-byte characters", "\xc3\xa9\xc3\xbc\xc2\xa3", false, {"\x82", "\x81", "\x9c"}},
      {"three-byte box line and sharp s",
       "\xe2\x94\x80\xc3\x9f\xc2\xa0",
       false,
       {"\xc4", "\xe1", "\xff"}},
      {"characters outside code page 437 are dropped",
       "\xe2\x82\xac"
       "a\xf0\x9f\x98\x80",
       false,
       {"a"}},
      {"glyphs of control codes do not type control keys", "\xe2\x98\xbb\xe2\x99\xa0", false, {}},
      {"overlong and surrogate forms are dropped",
       "\xc0\xaf\xe0\x80\xafx\xed\xa0\x80",
       false,
       {"x"}},
      {"a broken character gives way to the next key",
       "\xc3"
       "a\xe2\x94" +
           E + "[A",
       false,
       {"a", keys::kUp}},
      {"a cut-off character at the end is dropped", "\xe2\x94", true, {}},
      {"stray continuation bytes are dropped",
       "\x80\xbf"
       "b",
       false,
       {"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(Notation(Decode(decoder, c.bytes, c.settle)), Notation(c.keys));
  }
}

// A sequence without a meaning must be swallowed up to its final byte, or its parameters would
// appear as typed text. Of ESC [200~x ESC [201~ only the x between the marks is left. In ESC [15;
// the number alone would be F5, but without a final byte it gives nothing.
TEST(KeyDecoder, UnknownAndMalformedSequencesGiveNoKey) {
  const std::vector<Case> cases = {
      {"focus events and bracketed paste marks",
       E + "[I" + E + "[O" + E + "[200~x" + E + "[201~",
       false,
       {"x"}},
      {"private and unknown sequences",
       E + "[?25h" + E + "[<0;3;4M" + E + "[99~" + E + "[1 q",
       false,
       {}},
      {"unused function key numbers", E + "[16~" + E + "[22~" + E + "[25~", false, {}},
      {"linux console, unknown final", E + "[[Z" + "k", false, {"k"}},
      {"a control byte ends a sequence and counts", E + "[1;\r", false, {keys::kReturn}},
      {"an ESC inside a sequence starts the next", E + "[12" + E + "[B", false, {keys::kDown}},
      {"an unfinished sequence is dropped", E + "[15;", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(Notation(Decode(decoder, c.bytes, c.settle)), Notation(c.keys));
    EXPECT_FALSE(decoder.Pending());
  }
}

TEST(KeyDecoder, AnOverlongSequenceIsCutOff) {
  KeyDecoder decoder;
  // No timeout is asked for, so it is the length limit alone that ends the sequence.
  std::vector<std::string> keys = Decode(decoder, E + "[" + std::string(1000, '1') + "~z", false);
  EXPECT_FALSE(decoder.Pending());
  // The sequence takes ESC, "[" and kLongestSequence - 2 digits; the digit that overflows it is
  // dropped with it, and the rest are typed as they come.
  std::vector<std::string> expected(1000 - (KeyDecoder::kLongestSequence - 2) - 1, "1");
  // By now the decoder is out of the sequence, so "~" is an ordinary character and no longer a
  // final byte.
  expected.push_back("~");
  expected.push_back("z");
  EXPECT_EQ(keys, expected);
}

TEST(KeyDecoder, EscapeWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Add(0x1b);
  // One millisecond short of the wait the ESC is held back; the next Idle(1) brings the sum to
  // exactly kEscapeWaitMs, which is enough to release it.
  decoder.Idle(KeyDecoder::kEscapeWaitMs - 1);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Pending());
  decoder.Idle(1);
  EXPECT_EQ(decoder.NextKey(), keys::kEscape);
  EXPECT_FALSE(decoder.Pending());

  // A sequence that arrives in pieces, each well within the wait, is one key: the wait counts
  // from the last byte.
  for (unsigned char byte : std::string("\x1b[1;3A")) {
    decoder.Add(byte);
    // Added up over the pieces, these pauses come to more than the wait. Were the count not
    // started again by each Add, the ESC would be released as Escape in the middle of the
    // sequence.
    decoder.Idle(KeyDecoder::kEscapeWaitMs - 5);
  }
  EXPECT_EQ(decoder.NextKey(), keys::kAltUp);
  EXPECT_FALSE(decoder.HasKey());

  // Idle time without a pending sequence is not saved up for the next ESC.
  decoder.Idle(1000);
  decoder.Add(0x1b);
  // Had the 1000 ms before the ESC been counted, it would have expired by now, and "[" and "D"
  // could not make it a Left arrow.
  decoder.Idle(KeyDecoder::kEscapeWaitMs / 2);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Add('[');
  decoder.Add('D');
  EXPECT_EQ(decoder.NextKey(), keys::kLeft);
  // Asking an empty queue for a key is allowed and gives an empty string.
  EXPECT_EQ(decoder.NextKey(), "");
}

// Random input must never crash, hang in a state, or make more keys than bytes; every key is
// one character, or code 0 and a scan code.
TEST(KeyDecoder, RandomBytes) {
  std::mt19937 random(20240611);  // fixed seed, so a failure repeats
  // Bytes that begin, continue or end sequences and UTF-8 characters. Evenly random bytes would
  // seldom line up into one, so about half are drawn from here and the rest from all 256 values.
  const std::string alphabet = "\x1b[O;0123456789~ABCDHFPQRSabcd$^@\r\x7f\x80\xbf\xc3\xe2\xf0";
  for (int round = 0; round < 2000; ++round) {
    KeyDecoder decoder;
    std::size_t bytes = 0;
    std::size_t keys = 0;
    // From 0 to 63 bytes; a round of none must give no key.
    int length = static_cast<int>(random() % 64);
    for (int i = 0; i < length; ++i) {
      unsigned char byte = random() % 2
                               ? static_cast<unsigned char>(random())
                               : static_cast<unsigned char>(alphabet[random() % alphabet.size()]);
      decoder.Add(byte);
      ++bytes;
      if (random() % 8 == 0) decoder.Idle(static_cast<int>(random() % 40));
      while (decoder.HasKey()) {
        std::string key = decoder.NextKey();
        ++keys;
        // HasKey promises a real key, so the empty string of an empty queue fails here as well.
        ASSERT_TRUE(key.size() == 1 || (key.size() == 2 && key[0] == '\0')) << FormatKey(key);
      }
    }
    // Settles whatever the last bytes left open, which may release more keys; they count towards
    // the limit below.
    decoder.Timeout();
    while (decoder.HasKey()) {
      decoder.NextKey();
      ++keys;
    }
    EXPECT_FALSE(decoder.Pending());
    // Each key uses up at least one byte. The limit can be met exactly, as when two ESC bytes
    // become two Escape keys.
    EXPECT_LE(keys, bytes);
  }
}

}  // namespace
}  // namespace tabulor
