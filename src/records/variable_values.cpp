/*
 * Turns the fixed-width text fields of the records into numbers for the analyses. ValuesOf reads
 * through FieldValue and gives one number for each row of the stretch; the other readers go
 * through FieldColumns and keep a field without a number apart. NumbersOf drops and counts such a
 * field, FieldNumbersOf keeps an empty place for it, and CompletePairsOf drops the row for both
 * variables. Nothing is cached between calls, so a result taken before the records are edited,
 * sorted or relaid does not follow the change.
 */
#include "records/variable_values.hpp"

#include <algorithm>
#include <cassert>

#include "records/field_access.hpp"
#include "records/missing_values.hpp"
#include "text/number_text.hpp"

namespace tabulor {
namespace {

// The columns of one variable, found once for all its fields.
struct FieldColumns {
  // Counted from 0, while VarStart counts columns from 1: a variable with VarStart 10 and VarWidth
  // 4 gets offset 9 and width 4, which is columns 10 to 13 of the record.
  std::size_t offset;
  std::size_t width;

  // Copies the position out of the variable table, so an object of this type is good only while
  // the layout stands. DeleteVariable moves the starts of the variables after the deleted one, and
  // columns built before that call would then read the wrong text.
  FieldColumns(const DataSet& data, std::int16_t v)
      : offset(static_cast<std::size_t>(data.VarStart[v] - 1)),
        width(static_cast<std::size_t>(data.VarWidth[v])) {
    assert(v >= 1 && v <= data.VariableCount);
    // The last column of the field must lie inside the record. With a record width of 75, a
    // variable 8 wide may start at column 68 (68 + 8 - 1 = 75) but not at 69.
    assert(data.VarStart[v] >= 1 && data.VarStart[v] + data.VarWidth[v] - 1 <= RecordWidth);
  }
  // The field of record r, read where it stands; each record holds all 75 columns.
  std::optional<double> Number(const DataSet& data, int r) const {
    // The view is made before substr, so the field is cut out without copying the record. The row
    // number indexes RecordTable directly, since rows count from 1 there; only the column needs
    // the shift to 0.
    return CompleteNumber(
        std::string_view(data.RecordTable[static_cast<std::size_t>(r)]).substr(offset, width));
  }
};

}  // namespace

// Keeps the places of the rows: element i belongs to row first + i, which the result of NumbersOf
// does not promise once a field has been left out.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t count) {
  std::vector<double> values;
  // A negative count turned into std::size_t would be a huge number and make reserve throw.
  // Clamped to 0 it reserves nothing, and the loop below then runs no times.
  values.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  // The sum first + count is computed as int, so r is an int too and cannot wrap before it reaches
  // the end of the stretch.
  for (int r = first; r < first + count; ++r)
    values.push_back(FieldValue(data, v, static_cast<std::int16_t>(r)));
  return values;
}

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v) {
  return ValuesOf(data, v, 1, data.RecordCount);
}

// For a count of 0 or more, values.size() + leftOut equals count. Fields reading 5, blank and 7
// give the values 5 and 7 and a leftOut of 1, so the position of a value no longer tells its row.
VariableNumbers NumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                          std::int16_t count) {
  VariableNumbers numbers;
  numbers.values.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  // Built before the loop, so the variable table is consulted once for the whole stretch. It is
  // built for an empty stretch as well, which means v must be a valid variable even when count is
  // 0.
  const FieldColumns columns(data, v);
  for (int r = first; r < first + count; ++r) {
    if (std::optional<double> number = columns.Number(data, r)) {
      numbers.values.push_back(*number);
    } else {
      ++numbers.leftOut;
    }
  }
  return numbers;
}

VariableNumbers NumbersOf(const DataSet& data, std::int16_t v) {
  return NumbersOf(data, v, 1, data.RecordCount);
}

// Sorts the list that NumbersOf returns and leaves the records where they are, so no row order has
// to be restored afterwards. leftOut passes through unchanged.
VariableNumbers OrderedNumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                                 std::int16_t count) {
  VariableNumbers numbers = NumbersOf(data, v, first, count);
  std::sort(numbers.values.begin(), numbers.values.end());
  return numbers;
}

// An empty optional holds the place of a missing field, so element i is always row i + 1 and the
// result has RecordCount elements. Two such columns can therefore be matched by index, which the
// span form of CompletePairsOf relies on.
std::vector<std::optional<double>> FieldNumbersOf(const DataSet& data, std::int16_t v) {
  std::vector<std::optional<double>> numbers;
  numbers.reserve(static_cast<std::size_t>(data.RecordCount));
  const FieldColumns columns(data, v);
  for (std::int16_t r = 1; r <= data.RecordCount; ++r)
    numbers.push_back(columns.Number(data, r));
  return numbers;
}

// Works on columns already read, so a caller that pairs one variable with several others can parse
// its fields once and pass the same column again.
CompletePairs CompletePairsOf(std::span<const std::optional<double>> x,
                              std::span<const std::optional<double>> y) {
  // Elements are paired by index alone. Equal sizes are needed because the loop runs to x.size()
  // and reads y at the same index.
  assert(x.size() == y.size());
  CompletePairs pairs;
  pairs.x.reserve(x.size());
  pairs.y.reserve(y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    // The two counts are independent of each other: a row where both fields are missing adds 1 to
    // each. With x = 1, none, 3, none and y = 2, 5, none, none, the one pair is (1, 2) and both
    // counts are 2; their sum of 4 is more than the 3 rows dropped.
    if (!x[i]) ++pairs.xLeftOut;
    if (!y[i]) ++pairs.yLeftOut;
    if (x[i] && y[i]) {
      pairs.x.push_back(*x[i]);
      pairs.y.push_back(*y[i]);
    }
  }
  return pairs;
}

// Gives the same pairs and counts as the span form would on the two FieldNumbersOf columns, but
// reads both fields of a record in one pass and builds no columns in between. The pairing rule
// stands in both forms, so a change to one belongs in the other.
CompletePairs CompletePairsOf(const DataSet& data, std::int16_t x, std::int16_t y) {
  CompletePairs pairs;
  pairs.x.reserve(static_cast<std::size_t>(data.RecordCount));
  pairs.y.reserve(static_cast<std::size_t>(data.RecordCount));
  const FieldColumns xColumns(data, x);
  const FieldColumns yColumns(data, y);
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const std::optional<double> xNumber = xColumns.Number(data, r);
    const std::optional<double> yNumber = yColumns.Number(data, r);
    if (!xNumber) ++pairs.xLeftOut;
    if (!yNumber) ++pairs.yLeftOut;
    // Both numbers are pushed together or not at all, which keeps pairs.x and pairs.y equally long
    // and makes equal indexes mean the same record.
    if (xNumber && yNumber) {
      pairs.x.push_back(*xNumber);
      pairs.y.push_back(*yNumber);
    }
  }
  return pairs;
}

}  // namespace tabulor
