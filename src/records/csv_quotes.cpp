#include "records/csv_quotes.hpp"

namespace tabulor {
namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

void QuotedFields::End(bool quoted, State next) {
  ended_.push_back(quoted);
  state_ = next;
}

void QuotedFields::Scan(std::string_view part) {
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
  if (next_ == ended_.size()) return false;
  const bool quoted = ended_[next_++];
  if (next_ == ended_.size()) {
    ended_.clear();
    next_ = 0;
  }
  return quoted;
}

}  // namespace tabulor
