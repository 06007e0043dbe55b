#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulor {

// The ways a CSV cell may write a number other than as a complete number (IsCompleteNumber),
// and the ways it may say that a value is missing. Each takes the cell's text without the
// blanks around it.

// R's NA, pandas' NaN, a spreadsheet's #N/A, a database's NULL: NA, N/A, #N/A, NaN, nan, NULL
// and null, as written.
bool IsMissingMarker(std::string_view text);

// A number grouped in thousands by commas, with an optional sign and decimals after a point:
// "1,234", "-12,345.50". The number without its separators; none when the text is not one.
std::optional<std::string> GroupedNumber(std::string_view text);

// A number written with a decimal comma, as a spreadsheet in such a locale or R's write.csv2
// writes it: "5,1", "-0,25", "1,5E+20", a whole number such as "3", and points between groups
// of thousands ("1.234,5", "1.234"). The number with a point and without the separators; none
// when the text is not one. grouped tells whether it had points between groups.
struct DecimalComma {
  std::string number;
  bool grouped = false;
};
std::optional<DecimalComma> DecimalCommaNumber(std::string_view text);

// Whether an import reads the text (blanks around it aside) as a number in some way, or as a
// missing marker, rather than as the text it is.
bool ReadsAsNumberOrMissing(std::string_view text);

}  // namespace tabulor
