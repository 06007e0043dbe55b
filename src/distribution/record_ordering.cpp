/*
 * Orders records in place by exchanging neighbours, and finds the stretch of records that share a
 * value. Each exchange moves the RowOrder entry along with its record, which is what lets
 * RestoreRecordOrder undo a sort. FindValueRun sees a whole group only if its records lie
 * together, so a sort by the same variable comes first.
 */
#include "distribution/record_ordering.hpp"

#include <utility>

#include "dataset/data_set_routines.hpp"
#include "shell/number_text.hpp"
#include "shell/text_functions.hpp"

namespace tabulor {
namespace {

// The key field of a record, without copying it: the sort reads it afresh for every compare.
std::string_view KeyText(const std::string& record, std::int16_t start, std::int16_t width) {
  auto first = static_cast<std::size_t>(start - 1);
  // A record that ends before the field has an empty key: with start 5 and four characters, first
  // is 4 and nothing is left. One that ends inside the field gives the shorter rest.
  if (start < 1 || first >= record.size()) return {};
  return std::string_view(record).substr(first, static_cast<std::size_t>(width));
}

void SwapRecords(std::int16_t& orderA, std::int16_t& orderB, std::string& recordA,
                 std::string& recordB) {
  std::swap(recordA, recordB);
  std::swap(orderA, orderB);
}

}  // namespace

// Returns "Matching" only for equal keys, which stay where they are. A pair just exchanged differs
// in its key and so returns "NotMatching".
std::string CompareAndSwapRecords(std::int16_t& orderA, std::int16_t& orderB, std::string& recordA,
                                  std::string& recordB, std::int16_t keyStart,
                                  std::int16_t keyWidth, std::string_view keyType) {
  std::string result = "NotMatching";
  std::string_view keyA = KeyText(recordA, keyStart, keyWidth);
  std::string_view keyB = KeyText(recordB, keyStart, keyWidth);
  int order = 0;
  if (keyType == "Numeric") {
    double a = TextToNumber(keyA);
    double b = TextToNumber(keyB);
    order = a < b ? -1 : (a > b ? 1 : 0);
  } else {
    // By character code: the bytes compare unsigned, so codes above 127 come after the letters.
    order = keyA.compare(keyB);
  }
  if (order == 0) {
    result = "Matching";
  } else if (order > 0) {
    // keyA and keyB are views into these two strings and must not be read after the swap.
    SwapRecords(orderA, orderB, recordA, recordB);
  }
  return result;
}

void SortRecords(DataSet& data, std::int16_t first, std::int16_t count) {
  // The key list ends at its first 0.
  std::int16_t keyCount = 0;
  while (keyCount < kMaxVariables && data.SortKeyList[keyCount + 1] != 0) ++keyCount;

  // Each pass carries the last record in order to the end, so count - 1 passes are enough: 3 2 1
  // becomes 2 1 3, then 1 2 3. A count of 0 or 1 does nothing.
  for (std::int16_t pass = 1; pass <= count - 1; ++pass) {
    for (std::int16_t j = first; j <= first + count - 2; ++j) {
      for (std::int16_t i = 1; i <= keyCount; ++i) {
        std::int16_t v = data.SortKeyList[i];
        std::string result =
            CompareAndSwapRecords(data.RowOrder[j], data.RowOrder[j + 1], data.RecordTable[j],
                                  data.RecordTable[j + 1], data.VarStart[v], data.VarWidth[v],
                                  data.VarType[v]);
        // A later key decides only between records equal in all earlier ones; going on here would
        // undo the order of the earlier key.
        if (result == "NotMatching") break;
      }
    }
  }
}

// Overwrites the whole key list of data, so keys set before are lost.
void SortRecordsByVariable(DataSet& data, std::int16_t v, std::int16_t first, std::int16_t count) {
  data.SortKeyList.fill(0);
  data.SortKeyList[1] = v;
  SortRecords(data, first, count);
}

void RestoreRecordOrder(DataSet& data) {
  for (std::int16_t pass = 1; pass <= data.RecordCount - 1; ++pass) {
    for (std::int16_t j = 1; j <= data.RecordCount - 1; ++j) {
      if (data.RowOrder[j] > data.RowOrder[j + 1]) {
        SwapRecords(data.RowOrder[j], data.RowOrder[j + 1], data.RecordTable[j],
                    data.RecordTable[j + 1]);
      }
    }
  }
}

ValueRun FindValueRun(const DataSet& data, std::int16_t v, std::string_view value) {
  ValueRun run;
  bool found = false;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    // Only the field is stripped and put in upper case: value must come that way already. Texts
    // are compared, not numbers, so 1.0 is not found as 1.
    if (UpperCase(RemoveBlanks(FieldText(data, v, r))) == value) {
      if (!found) {
        run.first = r;
        found = true;
      }
      ++run.count;
    } else if (found) {
      // A later run of the same value is not counted. Where nothing matches, count stays 0.
      break;
    }
  }
  return run;
}

}  // namespace tabulor
