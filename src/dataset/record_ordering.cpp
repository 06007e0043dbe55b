#include "dataset/record_ordering.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "dataset/field_access.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// A key field of a record, without copying it.
std::string_view KeyText(const std::string& record, std::int16_t start, std::int16_t width) {
  auto first = static_cast<std::size_t>(start - 1);
  if (start < 1 || first >= record.size()) return {};
  return std::string_view(record).substr(first, static_cast<std::size_t>(width));
}

void SwapRecords(std::int16_t& orderA, std::int16_t& orderB, std::string& recordA,
                 std::string& recordB) {
  std::swap(recordA, recordB);
  std::swap(orderA, orderB);
}

// -1, 0 or 1 as key A is less than, equal to or greater than key B.
int CompareNumbers(double a, double b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// By character code: the bytes compare unsigned, so codes above 127 come after the letters.
int CompareTexts(std::string_view a, std::string_view b) {
  int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

std::string CompareAndSwapRecords(std::int16_t& orderA, std::int16_t& orderB, std::string& recordA,
                                  std::string& recordB, std::int16_t keyStart,
                                  std::int16_t keyWidth, std::string_view keyType) {
  std::string result = "NotMatching";
  std::string_view keyA = KeyText(recordA, keyStart, keyWidth);
  std::string_view keyB = KeyText(recordB, keyStart, keyWidth);
  int order = keyType == "Numeric" ? CompareNumbers(TextToNumber(keyA), TextToNumber(keyB))
                                   : CompareTexts(keyA, keyB);
  if (order == 0) {
    result = "Matching";
  } else if (order > 0) {
    SwapRecords(orderA, orderB, recordA, recordB);
  }
  return result;
}

void SortRecords(DataSet& data, std::int16_t first, std::int16_t count) {
  std::int16_t keyCount = 0;
  while (keyCount < kMaxVariables && data.SortKeyList[keyCount + 1] != 0) {
    ++keyCount;
  }
  if (count < 2) return;
  assert(first >= 1 && first + count - 1 <= kMaxRecords);

  // The pairs are compared as CompareAndSwapRecords compares them, but a Numeric key field is
  // read as a number once per sort instead of at each of the ~40000 compares. The numbers move
  // with their records, so every compare sees what reading the field again would give.
  const auto rows = static_cast<std::size_t>(kMaxRecords + 1);
  std::vector<double> numbers(static_cast<std::size_t>(keyCount + 1) * rows);
  auto number = [&](std::int16_t i, std::int16_t r) -> double& {
    return numbers[static_cast<std::size_t>(i) * rows + static_cast<std::size_t>(r)];
  };
  std::array<bool, kMaxVariables + 1> numeric{};
  for (std::int16_t i = 1; i <= keyCount; ++i) {
    std::int16_t v = data.SortKeyList[i];
    numeric[i] = data.VarType[v] == "Numeric";
    if (!numeric[i]) continue;
    const auto last = static_cast<std::int16_t>(first + count - 1);
    for (std::int16_t r = first; r <= last; ++r) {
      number(i, r) = TextToNumber(KeyText(data.RecordTable[r], data.VarStart[v], data.VarWidth[v]));
    }
  }

  const auto lastPair = static_cast<std::int16_t>(first + count - 2);
  for (std::int16_t pass = 1; pass <= count - 1; ++pass) {
    for (std::int16_t j = first; j <= lastPair; ++j) {
      for (std::int16_t i = 1; i <= keyCount; ++i) {
        std::int16_t v = data.SortKeyList[i];
        int order = numeric[i]
                        ? CompareNumbers(number(i, j), number(i, j + 1))
                        : CompareTexts(
                              KeyText(data.RecordTable[j], data.VarStart[v], data.VarWidth[v]),
                              KeyText(data.RecordTable[j + 1], data.VarStart[v], data.VarWidth[v]));
        if (order == 0) continue;  // "Matching": on to the next key
        if (order > 0) {
          SwapRecords(data.RowOrder[j], data.RowOrder[j + 1], data.RecordTable[j],
                      data.RecordTable[j + 1]);
          for (std::int16_t k = 1; k <= keyCount; ++k) {
            std::swap(number(k, j), number(k, j + 1));
          }
        }
        break;  // "NotMatching": the pair is in order on key i
      }
    }
  }
}

void SortRecordsByVariable(DataSet& data, std::int16_t v, std::int16_t first, std::int16_t count) {
  data.SortKeyList.fill(0);
  data.SortKeyList[1] = v;
  SortRecords(data, first, count);
}

std::vector<double> OrderedValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                                    std::int16_t count) {
  struct Row {
    std::string_view key;
    double value;
  };
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  for (std::int16_t r = first; r < first + count; ++r) {
    std::string_view key = KeyText(data.RecordTable[r], data.VarStart[v], data.VarWidth[v]);
    rows.push_back({key, TextToNumber(key)});
  }
  // A stable sort on the compare of SortRecords gives the order its exchange sort gives.
  if (data.VarType[v] == "Numeric") {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      return CompareNumbers(a.value, b.value) < 0;
    });
  } else {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return CompareTexts(a.key, b.key) < 0; });
  }
  std::vector<double> values;
  values.reserve(rows.size());
  for (const Row& row : rows)
    values.push_back(row.value);
  return values;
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
  // A value without digits names no number (it would read as 0): it is matched as text.
  const bool byNumber =
      data.VarType[v] == "Numeric" && value.find_first_of("0123456789") != std::string_view::npos;
  const double number = TextToNumber(value);
  auto matches = [&](std::int16_t r) {
    if (byNumber) return FieldValue(data, v, r) == number;
    return UpperCase(RemoveBlanks(FieldText(data, v, r))) == value;
  };
  ValueRun run;
  bool found = false;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    if (matches(r)) {
      if (!found) {
        run.first = r;
        found = true;
      }
      ++run.count;
    } else if (found) {
      break;
    }
  }
  return run;
}

}  // namespace tabulor
