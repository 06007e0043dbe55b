#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

namespace tabulor {

// Whether each field of a CSV text was quoted, which the parser does not tell: the text is
// scanned as the parser reads it (RFC 4180 in its strict form, blanks around an unquoted field
// dropped, CR and LF ending rows, empty lines skipped), and each field that ends gives one
// answer, in order. Scan the parts the parser is given, before it is given them, and call
// Finish before the parser's end; Next then answers for each field the parser gives.
class QuotedFields {
 public:
  explicit QuotedFields(char delimiter) : delimiter_(delimiter) {}

  void Scan(std::string_view part);
  void Finish();
  // Whether the next field was quoted; false when no answer is left.
  bool Next();

 private:
  enum class State { kRowNotBegun, kFieldNotBegun, kUnquoted, kQuoted, kQuoteInQuoted };
  void End(bool quoted, State next);

  char delimiter_;
  State state_ = State::kRowNotBegun;
  std::deque<bool> ended_;
};

}  // namespace tabulor
