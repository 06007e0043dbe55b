#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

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
  // The answers not yet taken, from next_ on; taken all, they are cleared, so that the parts
  // given line by line keep this short.
  std::vector<bool> ended_;
  std::size_t next_ = 0;
};

}  // namespace tabulor
