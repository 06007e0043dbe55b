#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/data_set.hpp"

namespace tabulor {

// At most this many groups of a grouping variable: the analysis of variance and the categories
// of each crosstab variable. Tables of groups count from 1 and keep an element 0.
inline constexpr std::int16_t kMaxGroups = 10;
// A group label is a field text padded to the widest field.
inline constexpr int kGroupLabelWidth = 10;

// The runs of equal field text of a grouping variable in records already ordered by it.
struct GroupRuns {
  std::array<std::string, kMaxGroups + 1> label;  // the field text as stored
  std::array<std::int16_t, kMaxGroups + 1> firstRow{};
  std::array<std::int16_t, kMaxGroups + 1> lastRow{};
  std::int16_t count = 0;
  bool tooMany = false;  // an eleventh group would begin; the runs are incomplete
};

// Whether two field texts of v belong to one group: the same number for a Numeric variable
// ("1" and "1.0" are one group), the same text otherwise (case and blanks count).
bool SameGroupValue(const DataSet& data, std::int16_t v, std::string_view a, std::string_view b);

// A group ends wherever the field of g changes from one row to the next (SameGroupValue); its
// label is the field text of its first row. No records give no groups.
GroupRuns FindGroupRuns(const DataSet& data, std::int16_t g);

struct GroupLabels {
  std::array<std::string, kMaxGroups + 1> labels;  // each padded to kGroupLabelWidth
  std::int16_t count = 0;
  bool tooMany = false;  // as in GroupRuns; then count is 0 and the labels are not padded
};
// The labels of the groups of g, from records already ordered by g.
GroupLabels BuildGroupLabels(const DataSet& data, std::int16_t g);

// A label of g without the blanks that only fill a field: the trailing ones, and for a Numeric
// variable the leading ones too (a text keeps its leading blanks, which tell groups apart).
std::string TrimmedGroupLabel(const DataSet& data, std::int16_t g, std::string_view label);

}  // namespace tabulor
