#include "records/csv_cells.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "records/csv_numbers.hpp"
#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"
#include "text/number_text.hpp"

namespace tabulor {
namespace {

constexpr std::size_t kWidestField = kMaxVariableWidth;

std::string CharsText(double value, std::chars_format format, int precision) {
  char buffer[400];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  return std::string(buffer, end);
}

// Fixed form without trailing zeros, and without the 0 before the point, as the program writes
// numbers.
std::string FixedText(double value, int decimals) {
  std::string text = CharsText(value, std::chars_format::fixed, decimals);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

// Exponent form with the program's E+XX.
std::string ExponentText(double value, int digits) {
  std::string text = CharsText(value, std::chars_format::scientific, digits - 1);
  std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + "E" + text.substr(e + 1);
}

// The number in at most width characters, as close to its value as the width allows.
std::string FitNumber(double value, std::size_t width) {
  std::optional<std::string> fixed;
  for (int decimals = static_cast<int>(width); decimals >= 0 && !fixed; --decimals) {
    std::string text = FixedText(value, decimals);
    bool keepsValue = value == 0 || TextToNumber(text) != 0;
    if (text.size() <= width && keepsValue) fixed = text;
  }
  std::optional<std::string> exponent;
  for (int digits = static_cast<int>(width); digits >= 1 && !exponent; --digits) {
    std::string text = ExponentText(value, digits);
    if (text.size() <= width) exponent = text;
  }
  if (!fixed) return exponent.value_or("0");
  if (!exponent) return *fixed;
  double fixedError = std::fabs(TextToNumber(*fixed) - value);
  double exponentError = std::fabs(TextToNumber(*exponent) - value);
  return exponentError < fixedError ? *exponent : *fixed;
}

// The number into a cell's form, whose text is reused from cell to cell.
void SetFittedNumber(std::string_view number, NumberForm& form) {
  form.number = true;
  form.rounded = number.size() > kWidestField;
  if (form.rounded) {
    form.text = FitNumber(TextToNumber(number), kWidestField);
  } else {
    form.text.assign(number);
  }
}

void Clear(NumberForm& form) {
  form.number = form.rounded = false;
  form.text.clear();
}

}  // namespace

std::string_view WithoutBlanksAround(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutTrailingBlanks(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

void JudgeCell(std::string_view field, bool quoted, char delimiter, bool decimalComma,
               CellForms& cell) {
  cell.empty = true;
  cell.missing = cell.textOnly = false;
  cell.number = cell.rounded = cell.cut = cell.numberFromCut = cell.textRounded = false;
  cell.unknown = cell.lineBreak = false;
  cell.commaGrouped = cell.textNumber = false;
  cell.numeric.clear();
  Clear(cell.grouped);
  Clear(cell.comma);
  cell.text.clear();
  if (field.empty()) {
    cell.missing = true;
    return;
  }
  const std::string_view unguarded = UnguardFormula(field);
  cell.textOnly = unguarded.size() != field.size() || (quoted && !NeedsQuotes(field, delimiter));
  // Most cells are printable ASCII, which is the same in the code page.
  Cp437Conversion converted;
  std::string_view inCodePage = unguarded;
  if (!IsPrintableAscii(unguarded)) {
    converted = Utf8ToCp437(unguarded);
    inCodePage = converted.text;
  }
  cell.unknown = converted.unknown;
  cell.lineBreak = converted.lineBreak;
  std::string_view trimmed = WithoutBlanksAround(inCodePage);
  cell.empty = trimmed.empty();
  cell.missing = cell.empty || (!cell.textOnly && IsMissingMarker(trimmed));
  if (cell.missing) {
    cell.empty = true;
    return;
  }
  // The text up to the end of trimmed: without its trailing blanks.
  cell.text.assign(inCodePage.substr(
      0, static_cast<std::size_t>(trimmed.data() - inCodePage.data()) + trimmed.size()));
  const bool complete = IsCompleteNumber(trimmed);
  if (complete && trimmed.size() > kWidestField) {
    // A number is never cut, in a Text field either: it is rounded as a Numeric one is.
    cell.text = FitNumber(TextToNumber(trimmed), kWidestField);
    cell.textRounded = true;
  } else if (cell.text.size() > kWidestField) {
    // Blanks in front are kept only while some of the text still fits after them: a field
    // left blank would be no text at all, and a blank record would end the data set. A blank
    // at the cut would make the field look wider than its text.
    std::string_view kept = std::string_view(cell.text).substr(0, kWidestField);
    if (WithoutBlanksAround(kept).empty()) kept = trimmed.substr(0, kWidestField);
    cell.text = WithoutTrailingBlanks(kept);
    cell.cut = true;
  }
  // The reading of a comma the import does not take is wanted only to tell whether a text is
  // a number all the same.
  const bool grouping = !decimalComma || cell.textOnly;
  const bool commaPoint = decimalComma || cell.textOnly;
  if (complete) {
    SetFittedNumber(trimmed, cell.grouped);
    cell.number = true;
    cell.rounded = cell.grouped.rounded;
    cell.numeric = cell.grouped.text;
  } else if (cell.cut && IsCompleteNumber(cell.text)) {
    // The field holds only what is left, and that reads as a number when it is exported and
    // imported again: so it is a number here too.
    cell.number = true;
    cell.numberFromCut = true;
    cell.numeric = std::string(WithoutBlanksAround(cell.text));
    cell.grouped = {true, false, cell.numeric};
  } else if (grouping) {
    if (std::optional<std::string> grouped = GroupedNumber(trimmed))
      SetFittedNumber(*grouped, cell.grouped);
  }
  if (commaPoint) {
    if (std::optional<DecimalComma> comma = DecimalCommaNumber(trimmed)) {
      SetFittedNumber(comma->number, cell.comma);
      cell.commaGrouped = comma->grouped;
    }
  }
  if (cell.textOnly) {
    cell.textNumber = cell.number || cell.grouped.number || cell.comma.number;
    cell.number = cell.rounded = cell.numberFromCut = cell.commaGrouped = false;
    cell.numeric.clear();
    Clear(cell.grouped);
    Clear(cell.comma);
  }
}

}  // namespace tabulor
