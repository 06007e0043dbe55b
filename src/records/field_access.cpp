/*
 * Treats a record as one fixed-width string and a field as a slice of it, found through VarStart
 * and VarWidth. Columns count from 1 and string positions from 0, hence the - 1 at each access.
 * Reading and writing a field share one range check, which is an assert only. The other functions
 * blank the tables, count the records and match or centre variable names.
 */
#include "records/field_access.hpp"

#include <cassert>

#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

void ClearDataSet(DataSet& data) {
  for (std::int16_t r = 1; r <= kMaxRecords; ++r)
    data.RecordTable[r] = BlankRecord;
  for (std::int16_t v = 1; v <= kMaxVariables; ++v) {
    data.VarName[v].clear();
    data.VarType[v].clear();
    data.VarWidth[v] = 0;
    data.VarStart[v] = 0;
  }
  data.VarStart[1] = 1;
}

void CountRecords(DataSet& data) {
  std::int16_t i = 1;
  // The limit is tested first, so a full table stops the loop before a row past kMaxRecords is
  // read.
  while (i <= kMaxRecords && data.RecordTable[i] != BlankRecord)
    ++i;
  data.RecordCount = static_cast<std::int16_t>(i - 1);
}

void CentreName(int width, std::string& name) {
  name = FirstWord(name);
  // Blanks go on the right first, then on the left, so an odd one ends up on the right: "AGE" in
  // width 6 becomes " AGE  ". A word longer than width is not cut.
  while (static_cast<int>(name.size()) < width) {
    name += ' ';
    if (static_cast<int>(name.size()) < width) name.insert(0, 1, ' ');
  }
}

std::int16_t FindVariable(const DataSet& data, std::string_view name) {
  const std::string wanted = UpperCase(FirstWord(name));
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    if (UpperCase(RemoveBlanks(data.VarName[v])) == wanted) return v;
  }
  return 0;
}

namespace {

// A field always lies inside the 75 columns of its record.
void AssertFieldInRecord(const DataSet& data, std::int16_t v, std::int16_t r) {
  assert(v >= 1 && v <= kMaxVariables);
  assert(r >= 1 && r <= kMaxRecords);
  // The last column is start + width - 1: a field of width 6 may start at column 70 at the latest.
  assert(data.VarStart[v] >= 1 && data.VarStart[v] + data.VarWidth[v] - 1 <= RecordWidth);
  (void)data;
  (void)v;
  (void)r;
}

}  // namespace

std::string FieldText(const DataSet& data, std::int16_t v, std::int16_t r) {
  AssertFieldInRecord(data, v, r);
  return data.RecordTable[r].substr(static_cast<std::size_t>(data.VarStart[v] - 1),
                                    static_cast<std::size_t>(data.VarWidth[v]));
}

double FieldValue(const DataSet& data, std::int16_t v, std::int16_t r) {
  AssertFieldInRecord(data, v, r);
  // Read in place: the analyses read every field many times over.
  return TextToNumber(std::string_view(data.RecordTable[r])
                          .substr(static_cast<std::size_t>(data.VarStart[v] - 1),
                                  static_cast<std::size_t>(data.VarWidth[v])));
}

void WriteField(DataSet& data, std::int16_t v, std::int16_t r, std::string_view text) {
  AssertFieldInRecord(data, v, r);
  // Equal lengths keep the record's length; any other text would shift the fields to its right.
  assert(static_cast<int>(text.size()) == data.VarWidth[v]);
  data.RecordTable[r].replace(static_cast<std::size_t>(data.VarStart[v] - 1), text.size(), text);
}

}  // namespace tabulor
