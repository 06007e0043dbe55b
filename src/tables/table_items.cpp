#include "tables/table_items.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "text/number_text.hpp"

namespace tabulor {

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Where the line from position ends: at its first CR or LF, or at the end of the bytes.
std::size_t LineEnd(std::string_view bytes, std::size_t position) {
  const char* from = bytes.data() + position;
  const std::size_t rest = bytes.size() - position;
  const void* lineFeed = std::memchr(from, '\n', rest);
  const std::size_t length =
      lineFeed == nullptr ? rest
                          : static_cast<std::size_t>(static_cast<const char*>(lineFeed) - from);
  const void* carriageReturn = std::memchr(from, '\r', length);
  return position +
         (carriageReturn == nullptr
              ? length
              : static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - from));
}

std::string_view Field(std::string_view item, int column, int width) {
  const auto start = static_cast<std::size_t>(column - 1);
  if (start >= item.size()) {
    return {};
  }
  return item.substr(start, static_cast<std::size_t>(width));
}

}  // namespace

std::optional<std::string_view> TableItemReader::NextItem() {
  while (position_ < bytes_.size() && (bytes_[position_] == ' ' || IsLineEnd(bytes_[position_]))) {
    ++position_;
  }
  if (position_ >= bytes_.size()) {
    return std::nullopt;
  }

  const std::size_t end = LineEnd(bytes_, position_);
  const std::string_view line = bytes_.substr(position_, end - position_);
  position_ = end;

  if (line.front() == '"') {
    // Without a closing quote the item runs to the end of its line.
    return line.substr(1, line.find('"', 1) - 1);
  }
  return line.substr(0, line.find(','));
}

std::string LabelField(std::string_view item, int column, int width) {
  return std::string(Field(item, column, width));
}

double NumericField(std::string_view item, int column, int width) {
  const std::string_view field = Field(item, column, width);
  // A complete number, the form of every shipped field, is read in one pass; the rest (blanks
  // inside, a number cut short, no number) by TextToNumber's own rules.
  if (const std::optional<double> number = CompleteNumber(field)) return *number;
  return TextToNumber(field);
}

std::optional<std::int16_t> DfField(std::string_view item, int column, int width) {
  const double rounded = std::round(NumericField(item, column, width));
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace tabulor
