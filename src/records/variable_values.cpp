#include "records/variable_values.hpp"

#include <algorithm>
#include <cassert>

#include "records/field_access.hpp"
#include "records/missing_values.hpp"

namespace tabulor {

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v, std::int16_t first,
                             std::int16_t count) {
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  for (int r = first; r < first + count; ++r)
    values.push_back(FieldValue(data, v, static_cast<std::int16_t>(r)));
  return values;
}

std::vector<double> ValuesOf(const DataSet& data, std::int16_t v) {
  return ValuesOf(data, v, 1, data.RecordCount);
}

VariableNumbers NumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                          std::int16_t count) {
  VariableNumbers numbers;
  numbers.values.reserve(static_cast<std::size_t>(std::max<int>(count, 0)));
  for (int r = first; r < first + count; ++r) {
    if (std::optional<double> number = FieldNumber(data, v, static_cast<std::int16_t>(r))) {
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

VariableNumbers OrderedNumbersOf(const DataSet& data, std::int16_t v, std::int16_t first,
                                 std::int16_t count) {
  VariableNumbers numbers = NumbersOf(data, v, first, count);
  std::sort(numbers.values.begin(), numbers.values.end());
  return numbers;
}

std::vector<std::optional<double>> FieldNumbersOf(const DataSet& data, std::int16_t v) {
  std::vector<std::optional<double>> numbers;
  numbers.reserve(static_cast<std::size_t>(data.RecordCount));
  for (std::int16_t r = 1; r <= data.RecordCount; ++r)
    numbers.push_back(FieldNumber(data, v, r));
  return numbers;
}

CompletePairs CompletePairsOf(std::span<const std::optional<double>> x,
                              std::span<const std::optional<double>> y) {
  assert(x.size() == y.size());
  CompletePairs pairs;
  pairs.x.reserve(x.size());
  pairs.y.reserve(y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!x[i]) ++pairs.xLeftOut;
    if (!y[i]) ++pairs.yLeftOut;
    if (x[i] && y[i]) {
      pairs.x.push_back(*x[i]);
      pairs.y.push_back(*y[i]);
    }
  }
  return pairs;
}

CompletePairs CompletePairsOf(const DataSet& data, std::int16_t x, std::int16_t y) {
  CompletePairs pairs;
  pairs.x.reserve(static_cast<std::size_t>(data.RecordCount));
  pairs.y.reserve(static_cast<std::size_t>(data.RecordCount));
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const std::optional<double> xNumber = FieldNumber(data, x, r);
    const std::optional<double> yNumber = FieldNumber(data, y, r);
    if (!xNumber) ++pairs.xLeftOut;
    if (!yNumber) ++pairs.yLeftOut;
    if (xNumber && yNumber) {
      pairs.x.push_back(*xNumber);
      pairs.y.push_back(*yNumber);
    }
  }
  return pairs;
}

}  // namespace tabulor
