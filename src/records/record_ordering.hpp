#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/data_set.hpp"

namespace tabulor {

// Stable ascending sort of rows first..first+count-1 on the keys of SortKeyList.
void SortRecords(DataSet& data, std::int16_t first, std::int16_t count);
// Compares one key of two neighbouring records and swaps them when A's key is greater.
// Returns "Matching" or "NotMatching".
std::string CompareAndSwapRecords(std::int16_t& orderA, std::int16_t& orderB, std::string& recordA,
                                  std::string& recordB, std::int16_t keyStart,
                                  std::int16_t keyWidth, std::string_view keyType);
// Makes v the only key and sorts the stretch.
void SortRecordsByVariable(DataSet& data, std::int16_t v, std::int16_t first, std::int16_t count);
// Puts rows 1..RecordCount back into ascending RowOrder.
void RestoreRecordOrder(DataSet& data);

// Puts the records back in their order when an analysis ends, by whatever path it leaves.
class RecordOrderGuard {
 public:
  explicit RecordOrderGuard(DataSet& data) : data_(data) {}
  ~RecordOrderGuard() { RestoreRecordOrder(data_); }
  RecordOrderGuard(const RecordOrderGuard&) = delete;
  RecordOrderGuard& operator=(const RecordOrderGuard&) = delete;

 private:
  DataSet& data_;
};

struct ValueRun {
  std::int16_t first = 0;
  std::int16_t count = 0;
};
// The first run of rows whose field of v matches value (given without blanks, in upper case):
// for a Numeric variable and a value that holds a digit, the field reads as the same number
// ("1" finds "1.0"); otherwise the field, blanks removed and upper-cased, equals value.
ValueRun FindValueRun(const DataSet& data, std::int16_t v, std::string_view value);

}  // namespace tabulor
