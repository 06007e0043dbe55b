#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/data_set.hpp"

namespace tabulor {

// Blanks all records and variable slots; the counts stay.
void ClearDataSet(DataSet& data);
// RecordCount = the records before the first blank record.
void CountRecords(DataSet& data);
// Keeps the first word of the name and centres it in width characters.
void CentreName(int width, std::string& name);
// Whether variable v holds numbers: its VarType is "Numeric" (the other type is "String").
inline bool IsNumeric(const DataSet& data, std::int16_t v) {
  return data.VarType[static_cast<std::size_t>(v)] == "Numeric";
}
// The first variable whose name equals the first word of name (blanks and case ignored), or 0.
std::int16_t FindVariable(const DataSet& data, std::string_view name);

// The text of variable v in record r, and its numeric value.
std::string FieldText(const DataSet& data, std::int16_t v, std::int16_t r);
double FieldValue(const DataSet& data, std::int16_t v, std::int16_t r);
// Overwrites the field's columns with text of exactly VarWidth(v) characters.
void WriteField(DataSet& data, std::int16_t v, std::int16_t r, std::string_view text);

}  // namespace tabulor
