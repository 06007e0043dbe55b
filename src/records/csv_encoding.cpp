/*
 * Turns a file's bytes, arriving in parts of any size, into UTF-8 text appended to the caller's
 * string. Add holds back the first bytes until Decide can tell the encoding, then they and the
 * later parts go through AddUtf8 or AddUtf16. What a part leaves unfinished waits in carried_ or
 * highSurrogate_ for the next call, so Finish must follow the last Add to settle a very short file
 * and refuse a character left half read. A failure is final: Add and Finish return false from then
 * on.
 */
#include "records/csv_encoding.hpp"

#include <cstdio>

#include "records/csv_text.hpp"

namespace tabulor {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kNulProblem =
    "a NUL character, which no text file holds (UTF-16 needs its byte order mark)";

void AppendUtf8(char32_t code, std::string& text) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xc0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xe0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// How many bytes the UTF-8 character that starts with lead has; 0 for a byte no character
// starts with.
std::size_t Utf8Length(unsigned char lead) {
  // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they give 0
  // just as the continuation bytes 80 to BF do.
  return lead < 0x80                    ? 1
         : lead >= 0xc2 && lead <= 0xdf ? 2
         : lead >= 0xe0 && lead <= 0xef ? 3
         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                        : 0;
}

// Whether bytes, shorter than the character their first byte starts, could be its beginning.
bool CouldBeCutOff(std::string_view bytes) {
  // A lead byte of length 0 is turned down here too, since no size is below 0. E2 82 passes as the
  // start of three bytes, while E2 41 fails in the loop.
  if (bytes.size() >= Utf8Length(static_cast<unsigned char>(bytes.front()))) return false;
  for (std::size_t i = 1; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80 || byte > 0xbf) return false;
  }
  return true;
}

std::string ByteText(unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return std::string("the byte ") + hex;
}

}  // namespace

bool CsvDecoder::Add(std::string_view bytes, std::string& text) {
  if (failed_) return false;
  if (encoding_ == Encoding::kUndecided) {
    start_.append(bytes);
    return Decide(text, false);
  }
  if (encoding_ == Encoding::kUtf8) return AddUtf8(bytes, text);
  return AddUtf16(bytes, text);
}

bool CsvDecoder::Finish(std::string& text) {
  if (failed_) return false;
  if (encoding_ == Encoding::kUndecided && !Decide(text, true)) return false;
  if (encoding_ == Encoding::kUtf8 && !carried_.empty()) {
    return FailNotUtf8("the file ends inside a character");
  }
  if (!carried_.empty() || highSurrogate_ != 0) {
    return Fail("not UTF-16 text (the file ends inside a character)");
  }
  return true;
}

// The byte order mark tells the encoding, and is no part of the text.
bool CsvDecoder::Decide(std::string& text, bool atEnd) {
  // The longest mark takes three bytes to recognize; with fewer, nothing is appended yet and Add
  // still succeeds. At the end of the file whatever came is judged, even nothing.
  if (start_.size() < kUtf8Mark.size() && !atEnd) return true;
  std::string bytes;
  bytes.swap(start_);
  std::string_view rest = bytes;
  if (rest.starts_with(kUtf8Mark)) {
    encoding_ = Encoding::kUtf8;
    rest.remove_prefix(kUtf8Mark.size());
  } else if (rest.starts_with(kUtf16LittleEndianMark)) {
    encoding_ = Encoding::kUtf16LittleEndian;
    rest.remove_prefix(kUtf16LittleEndianMark.size());
  } else if (rest.starts_with(kUtf16BigEndianMark)) {
    encoding_ = Encoding::kUtf16BigEndian;
    rest.remove_prefix(kUtf16BigEndianMark.size());
  } else {
    encoding_ = Encoding::kUtf8;
  }
  return encoding_ == Encoding::kUtf8 ? AddUtf8(rest, text) : AddUtf16(rest, text);
}

bool CsvDecoder::AddUtf8(std::string_view bytes, std::string& text) {
  // A character that the last part cut off is completed from the first bytes of this one.
  while (!carried_.empty() && !bytes.empty()) {
    // Bytes are taken singly so that those after the completed character stay for the main loop:
    // with E2 82 carried, AC ends the character and the rest is scanned below.
    carried_ += bytes.front();
    bytes.remove_prefix(1);
    if (Utf8CharacterLength(carried_) == carried_.size()) {
      text += carried_;
      carried_.clear();
    } else if (!CouldBeCutOff(carried_)) {
      return FailNotUtf8(ByteText(static_cast<unsigned char>(carried_.front())));
    }
  }
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte != 0 && byte < 0x80) {
      ++i;
      continue;
    }
    if (byte == 0) {
      text.append(bytes.substr(0, i));
      return Fail(std::string(kNulProblem));
    }
    std::size_t length = Utf8CharacterLength(bytes.substr(i));
    if (length > 0) {
      i += length;
      continue;
    }
    // The bytes already checked go out first in either case, so text ends exactly where the
    // cut-off or faulty character starts.
    text.append(bytes.substr(0, i));
    if (CouldBeCutOff(bytes.substr(i))) {
      carried_ = std::string(bytes.substr(i));
      return true;
    }
    return FailNotUtf8(ByteText(byte));
  }
  text.append(bytes);
  return true;
}

bool CsvDecoder::FailNotUtf8(std::string_view what) {
  // Set only here: a NUL goes straight to Fail and leaves NotUtf8 false, which the importer
  // reports as a plain refusal.
  notUtf8_ = true;
  return Fail("not UTF-8 text (" + std::string(what) + ")");
}

bool CsvDecoder::AddUtf16(std::string_view bytes, std::string& text) {
  // Declared outside the block because bytes may view it throughout the loop below.
  std::string joined;
  if (!carried_.empty()) {
    joined = carried_ + std::string(bytes);
    carried_.clear();
    bytes = joined;
  }
  bool little = encoding_ == Encoding::kUtf16LittleEndian;
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    char32_t unit = little ? (char32_t{second} << 8) | first : (char32_t{first} << 8) | second;
    if (highSurrogate_ != 0) {
      if (unit < 0xdc00 || unit > 0xdfff) return Fail("not UTF-16 text (half a surrogate pair)");
      // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The first half may have
      // come in an earlier part.
      AppendUtf8(0x10000 + ((highSurrogate_ - 0xd800) << 10) + (unit - 0xdc00), text);
      highSurrogate_ = 0;
    } else if (unit >= 0xd800 && unit <= 0xdbff) {
      highSurrogate_ = unit;
    } else if (unit >= 0xdc00 && unit <= 0xdfff) {
      return Fail("not UTF-16 text (half a surrogate pair)");
    } else if (unit == 0) {
      return Fail(std::string(kNulProblem));
    } else {
      AppendUtf8(unit, text);
    }
  }
  // A single byte left over is half a code unit; put in front of the next part, it keeps the byte
  // pairs aligned.
  if (i < bytes.size()) carried_ = std::string(bytes.substr(i));
  return true;
}

bool CsvDecoder::Fail(std::string problem) {
  failed_ = true;
  problem_ = std::move(problem);
  return false;
}

}  // namespace tabulor
