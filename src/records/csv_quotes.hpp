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
  bool ScanUnquotedLine(std::string_view part);

  char delimiter_;
  State state_ = State::kRowNotBegun;
  // The answers as counts: the fields ended and taken so far, and which of those not yet taken
  // were quoted (by their count among the ended), from nextQuoted_ on. Most fields are not, and
  // a line of them is counted without a look at each byte.
  std::size_t ended_ = 0;
  std::size_t taken_ = 0;
  std::vector<std::size_t> quoted_;
  std::size_t nextQuoted_ = 0;
};

}  // namespace tabulor
