#include "records/csv_export.hpp"

#include <string_view>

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

// A number needs no guard: a leading minus is its sign, not a formula.
std::string Field(std::string_view cp437, bool number) {
  std::string text = Cp437TextToUtf8(cp437);
  return CsvField(number ? text : GuardFormula(text));
}

}  // namespace

std::string ExportCsv(const DataSet& data) {
  std::string csv;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (v > 1) csv += ',';
    csv += Field(RemoveBlanks(data.VarName[v]), false);
  }
  csv += kLineEnd;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
      if (v > 1) csv += ',';
      std::string text = FieldWithoutPadding(data, v, r);
      csv += Field(text, data.VarType[v] == "Numeric" && IsCompleteNumber(text));
    }
    csv += kLineEnd;
  }
  return csv;
}

}  // namespace tabulor
