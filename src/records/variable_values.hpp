#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

// A stretch of rows is given as its first row and its count of rows, rows first to
// first + count - 1, as the sorts and FindValueRun (record_ordering.hpp) give and take it. A
// count of 0 is an empty stretch.

// The numbers of variable v in the stretch, read from the record texts once, in row order. A
// field that holds no number reads as 0: the categories of a Numeric variable read it so.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t count);
// The same over rows 1 to RecordCount.
std::vector<double> ValuesOf(const DataSet& data, std::int16_t v);

// What an analysis reads of one variable: the numbers of its fields, and how many of its fields
// were missing (FieldNumber) and left out.
struct VariableNumbers {
  std::vector<double> values;
  std::int16_t leftOut = 0;
};
// The numbers of v in the stretch in row order, of a Text variable too.
VariableNumbers NumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                          std::int16_t count);
VariableNumbers NumbersOf(const DataSet& data, std::int16_t v);
// The same in ascending numeric order, whatever the type of v: the
// order of a median, the extremes, the range and a histogram. A Text variable's numbers are
// never in text order.
VariableNumbers OrderedNumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                                 std::int16_t count);

// The field of v in each of rows 1 to RecordCount as a number, none where it is missing.
std::vector<std::optional<double>> FieldNumbersOf(const DataSet& data, std::int16_t v);

// Two variables on the records where both are numbers (pairwise complete), in row order, and
// how many fields of each were missing.
struct CompletePairs {
  std::vector<double> x;
  std::vector<double> y;
  std::int16_t xLeftOut = 0;
  std::int16_t yLeftOut = 0;
};
// x and y are columns of FieldNumbersOf over the same records.
CompletePairs CompletePairsOf(std::span<const std::optional<double>> x,
                              std::span<const std::optional<double>> y);
CompletePairs CompletePairsOf(const DataSet& data, std::int16_t x, std::int16_t y);

}  // namespace tabulor
