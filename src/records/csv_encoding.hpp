#pragma once

#include <string>
#include <string_view>

namespace tabulor {

// The text of a CSV file as UTF-8, whatever form it came in: UTF-8 with or without a byte order
// mark, or UTF-16 with one, little- or big-endian (what spreadsheets save as "Unicode text").
// The bytes come in parts, which may end inside a character.
class CsvDecoder {
 public:
  enum class Encoding { kUndecided, kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

  // Appends the text of bytes to text. False once the bytes are no text in the encoding (or
  // hold a NUL): text then ends where the fault begins, and Problem says what it is.
  bool Add(std::string_view bytes, std::string& text);
  // The end of the file; false when it ends inside a character.
  bool Finish(std::string& text);

  Encoding encoding() const { return encoding_; }
  bool NotUtf8() const { return notUtf8_; }
  const std::string& Problem() const { return problem_; }

 private:
  bool Decide(std::string& text, bool atEnd);
  bool AddUtf8(std::string_view bytes, std::string& text);
  bool AddUtf16(std::string_view bytes, std::string& text);
  bool FailNotUtf8(std::string_view what);
  bool Fail(std::string problem);

  Encoding encoding_ = Encoding::kUndecided;
  std::string start_;           // the first bytes, until they tell the encoding
  std::string carried_;         // the start of a character that the last part cut off
  char32_t highSurrogate_ = 0;  // UTF-16: the first half of a pair, waiting for the second
  bool failed_ = false;
  bool notUtf8_ = false;
  std::string problem_;
};

}  // namespace tabulor
