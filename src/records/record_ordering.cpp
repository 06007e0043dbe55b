#include "records/record_ordering.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <utility>
#include <vector>

#include "records/field_access.hpp"
#include "text/number_text.hpp"

namespace tabulor {
namespace {

// A key field of a record, without copying it.
std::string_view KeyText(const std::string& record, std::int16_t start, std::int16_t width) {
  auto first = static_cast<std::size_t>(start - 1);
  if (start < 1 || first >= record.size()) return {};
  return std::string_view(record).substr(first, static_cast<std::size_t>(width));
}

// Rows first, first + 1, ... take the records (and their RowOrder) of the rows listed.
void PutRowsInOrder(DataSet& data, std::int16_t first, const std::vector<std::int16_t>& rows) {
  std::vector<std::string> records;
  std::vector<std::int16_t> orders;
  records.reserve(rows.size());
  orders.reserve(rows.size());
  for (std::int16_t r : rows) {
    records.push_back(std::move(data.RecordTable[r]));
    orders.push_back(data.RowOrder[r]);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    auto r = static_cast<std::size_t>(first) + k;
    data.RecordTable[r] = std::move(records[k]);
    data.RowOrder[r] = orders[k];
  }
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

// The rows sorted stably on the key alone, in the order the compares of SortRecords give them,
// each key looked up once.
template <typename Key, typename KeyOf>
void SortRowsByKeyOf(DataSet& data, std::int16_t first, std::int16_t count, KeyOf keyOf) {
  std::vector<std::pair<Key, std::int16_t>> keyed;
  keyed.reserve(static_cast<std::size_t>(count));
  for (auto r = first; r < first + count; ++r)
    keyed.emplace_back(keyOf(data.RecordTable[r]), r);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int16_t> rows;
  rows.reserve(keyed.size());
  for (const auto& [key, row] : keyed)
    rows.push_back(row);
  PutRowsInOrder(data, first, rows);
}

void SortRowsByKey(DataSet& data, std::int16_t v, std::int16_t first, std::int16_t count) {
  const std::int16_t start = data.VarStart[v];
  const std::int16_t width = data.VarWidth[v];
  if (data.VarType[v] == "Numeric") {
    SortRowsByKeyOf<double>(data, first, count, [&](const std::string& record) {
      return TextToNumber(KeyText(record, start, width));
    });
  } else {
    // string_view's order is CompareTexts's: the bytes compared unsigned.
    SortRowsByKeyOf<std::string_view>(data, first, count, [&](const std::string& record) {
      return KeyText(record, start, width);
    });
  }
}

// Whether UpperCase(RemoveBlanks(field)) == value, without building that text for every record.
bool MatchesWithoutBlanks(std::string_view field, std::string_view value) {
  std::size_t k = 0;
  for (char c : field) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (k == value.size() || value[k] != c) return false;
    ++k;
  }
  return k == value.size();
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
  if (keyCount == 1) {
    SortRowsByKey(data, data.SortKeyList[1], first, count);
    return;
  }

  // The pairs are compared as CompareAndSwapRecords compares them, but a Numeric key field is
  // read as a number once per sort instead of at each compare.
  const auto rows = static_cast<std::size_t>(kMaxRecords + 1);
  std::vector<double> numbers(static_cast<std::size_t>(keyCount + 1) * rows);
  auto number = [&](std::int16_t i, std::int16_t r) -> double& {
    return numbers[static_cast<std::size_t>(i) * rows + static_cast<std::size_t>(r)];
  };
  std::array<bool, kMaxVariables + 1> numeric{};
  const auto last = static_cast<std::int16_t>(first + count - 1);
  for (std::int16_t i = 1; i <= keyCount; ++i) {
    std::int16_t v = data.SortKeyList[i];
    numeric[i] = data.VarType[v] == "Numeric";
    if (!numeric[i]) continue;
    for (std::int16_t r = first; r <= last; ++r) {
      number(i, r) = TextToNumber(KeyText(data.RecordTable[r], data.VarStart[v], data.VarWidth[v]));
    }
  }
  // Passes of neighbour swaps that swap only on a greater key leave equal keys in their order:
  // a stable sort gives the same order, in n log n compares instead of n squared.
  auto before = [&](std::int16_t a, std::int16_t b) {
    for (std::int16_t i = 1; i <= keyCount; ++i) {
      std::int16_t v = data.SortKeyList[i];
      int order =
          numeric[i]
              ? CompareNumbers(number(i, a), number(i, b))
              : CompareTexts(KeyText(data.RecordTable[a], data.VarStart[v], data.VarWidth[v]),
                             KeyText(data.RecordTable[b], data.VarStart[v], data.VarWidth[v]));
      if (order != 0) return order < 0;  // "NotMatching": decided by key i
    }
    return false;  // "Matching" on every key
  };
  std::vector<std::int16_t> sorted(static_cast<std::size_t>(count));
  std::iota(sorted.begin(), sorted.end(), first);
  std::stable_sort(sorted.begin(), sorted.end(), before);
  PutRowsInOrder(data, first, sorted);
}

void SortRecordsByVariable(DataSet& data, std::int16_t v, std::int16_t first, std::int16_t count) {
  data.SortKeyList.fill(0);
  data.SortKeyList[1] = v;
  SortRecords(data, first, count);
}

void RestoreRecordOrder(DataSet& data) {
  if (data.RecordCount < 2) return;
  // Sorting by the earlier row numbers, stable as the passes of neighbour swaps are.
  std::vector<std::int16_t> sorted(static_cast<std::size_t>(data.RecordCount));
  std::iota(sorted.begin(), sorted.end(), std::int16_t{1});
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::int16_t a, std::int16_t b) {
    return data.RowOrder[a] < data.RowOrder[b];
  });
  PutRowsInOrder(data, 1, sorted);
}

ValueRun FindValueRun(const DataSet& data, std::int16_t v, std::string_view value) {
  // A value without digits names no number (it would read as 0): it is matched as text.
  const bool byNumber =
      data.VarType[v] == "Numeric" && value.find_first_of("0123456789") != std::string_view::npos;
  const double number = TextToNumber(value);
  auto matches = [&](std::int16_t r) {
    if (byNumber) return FieldValue(data, v, r) == number;
    return MatchesWithoutBlanks(KeyText(data.RecordTable[r], data.VarStart[v], data.VarWidth[v]),
                                value);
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
