#include "records/csv_quotes.hpp"

#include <algorithm>

namespace tabulor {
namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

void QuotedFields::End(bool quoted, State next) {
  if (quoted) quoted_.push_back(ended_);
  ++ended_;
  state_ = next;
}

// A whole line without quotes, given at the start of a row: every delimiter ends a field, and
// the line end one more when the row has begun (a line of blanks is an empty line).
bool QuotedFields::ScanUnquotedLine(std::string_view part) {
  if (state_ != State::kRowNotBegun || part.empty() || !IsLineEnd(part.back())) return false;
  const std::string_view line = part.substr(0, part.size() - 1);
  for (char c : {'"', '\r', '\n'}) {
    if (line.find(c) != std::string_view::npos) return false;
  }
  const auto delimiters =
      static_cast<std::size_t>(std::count(line.begin(), line.end(), delimiter_));
  const bool begun = delimiters > 0 || line.find_first_not_of(' ') != std::string_view::npos;
  ended_ += delimiters + (begun ? 1 : 0);
  return true;
}

void QuotedFields::Scan(std::string_view part) {
  if (ScanUnquotedLine(part)) return;
  const std::size_t size = part.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = part[i];
    switch (state_) {
      case State::kRowNotBegun:
      case State::kFieldNotBegun:
        if (c == ' ' && c != delimiter_) break;
        if (IsLineEnd(c)) {
          // A line end before a row begins is an empty line, which gives no field.
          if (state_ == State::kFieldNotBegun) End(false, State::kRowNotBegun);
        } else if (c == delimiter_) {
          End(false, State::kFieldNotBegun);
        } else {
          state_ = c == '"' ? State::kQuoted : State::kUnquoted;
        }
        break;
      case State::kUnquoted:
        // Most of a file is inside unquoted fields: on to the character that ends one.
        while (i < size && part[i] != delimiter_ && !IsLineEnd(part[i]))
          ++i;
        if (i == size) break;
        End(false, part[i] == delimiter_ ? State::kFieldNotBegun : State::kRowNotBegun);
        break;
      case State::kQuoted:
        if (c == '"') state_ = State::kQuoteInQuoted;
        break;
      case State::kQuoteInQuoted:
        // A closing quote, or the first of two that stand for one.
        if (c == '"') {
          state_ = State::kQuoted;
        } else if (c == delimiter_) {
          End(true, State::kFieldNotBegun);
        } else if (IsLineEnd(c)) {
          End(true, State::kRowNotBegun);
        }
        break;
    }
  }
}

void QuotedFields::Finish() {
  switch (state_) {
    case State::kRowNotBegun:
      break;
    case State::kFieldNotBegun:
    case State::kUnquoted:
      End(false, State::kRowNotBegun);
      break;
    case State::kQuoted:
    case State::kQuoteInQuoted:
      End(true, State::kRowNotBegun);
      break;
  }
}

bool QuotedFields::Next() {
  if (taken_ == ended_) return false;
  const bool quoted = nextQuoted_ < quoted_.size() && quoted_[nextQuoted_] == taken_;
  ++taken_;
  if (quoted && ++nextQuoted_ == quoted_.size()) {
    quoted_.clear();
    nextQuoted_ = 0;
  }
  return quoted;
}

}  // namespace tabulor
