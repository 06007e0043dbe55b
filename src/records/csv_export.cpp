#include "records/csv_export.hpp"

#include <algorithm>
#include <string_view>

#include "records/csv_numbers.hpp"
#include "records/csv_text.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A Numeric field is right-aligned, a String field left-aligned; the blanks on the other side
// belong to the text.
std::string FieldWithoutPadding(const DataSet& data, std::int16_t v, std::int16_t r) {
  std::string_view field = std::string_view(data.RecordTable[r])
                               .substr(static_cast<std::size_t>(data.VarStart[v] - 1),
                                       static_cast<std::size_t>(data.VarWidth[v]));
  std::size_t last = field.find_last_not_of(' ');
  if (last == std::string_view::npos) return "";
  field = field.substr(0, last + 1);
  if (data.VarType[v] == "Numeric") field.remove_prefix(field.find_first_not_of(' '));
  return std::string(field);
}

// A number of a Numeric field needs no guard: a leading minus is its sign, not a formula.
std::string NumberField(std::string text, const CsvExportOptions& options) {
  if (options.decimalComma) std::replace(text.begin(), text.end(), '.', ',');
  return CsvField(text, options.delimiter);
}

// A text comes back as the text it is, even where it looks like a number.
std::string TextField(const std::string& text, const CsvExportOptions& options) {
  const std::string guarded = GuardFormula(text);
  if (guarded != text || !ReadsAsNumberOrMissing(text)) return CsvField(guarded, options.delimiter);
  if (NeedsQuotes(text, options.delimiter)) return CsvField("'" + text, options.delimiter);
  return CsvField(text, options.delimiter, true);
}

}  // namespace

std::string ExportCsv(const DataSet& data, const CsvExportOptions& requested) {
  CsvExportOptions options = requested;
  options.decimalComma = options.decimalComma || options.delimiter == ';';
  const std::string delimiter(1, options.delimiter);
  std::string csv;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (v > 1) csv += delimiter;
    csv +=
        CsvField(GuardFormula(Cp437TextToUtf8(RemoveBlanks(data.VarName[v]))), options.delimiter);
  }
  csv += kLineEnd;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
      if (v > 1) csv += delimiter;
      const std::string text = Cp437TextToUtf8(FieldWithoutPadding(data, v, r));
      if (data.VarType[v] == "Numeric") {
        // A field that holds no number is missing to the analyses; it goes as the text it is.
        csv += IsCompleteNumber(text) ? NumberField(text, options)
                                      : CsvField(GuardFormula(text), options.delimiter);
      } else {
        csv += TextField(text, options);
      }
    }
    csv += kLineEnd;
  }
  return csv;
}

}  // namespace tabulor
