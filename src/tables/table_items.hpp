#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// Reads a table file as text items, one per line: blanks, carriage returns and line feeds in
// front of an item are skipped; an item in double quotes is the text up to the closing quote;
// any other item ends at a comma or at the end of its line. The rest of the line after the
// item is not read.
class TableItemReader {
 public:
  explicit TableItemReader(std::string_view bytes) : bytes_(bytes) {}
  // The next item, or nothing when the file has no more; it lies in the bytes read.
  std::optional<std::string_view> NextItem();

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The width characters of the item from column (1-based); cut short at the item's end, empty
// when the column lies past it.
std::string LabelField(std::string_view item, int column, int width);
// The number the field holds, 0 when it holds none.
double NumericField(std::string_view item, int column, int width);
// The field's number rounded to the nearest integer; nothing when that is no 16-bit integer.
std::optional<std::int16_t> DfField(std::string_view item, int column, int width);

}  // namespace tabulor
