#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/data_set.hpp"
#include "shell/busy_box.hpp"
#include "shell/session.hpp"

namespace tabulor {

// The runs of equal field text of a grouping variable in records already ordered by it.
struct GroupRuns {
  std::array<std::string, 11> label;  // the field text as stored
  std::array<std::int16_t, 11> firstRow{};
  std::array<std::int16_t, 11> lastRow{};
  std::int16_t count = 0;
  bool tooMany = false;  // an eleventh group would begin; the runs are incomplete
};

// Whether two field texts of v belong to one group: the same number for a Numeric variable
// ("1" and "1.0" are one group), the same text otherwise (case and blanks count).
bool SameGroupValue(const DataSet& data, std::int16_t v, std::string_view a, std::string_view b);

// A group ends wherever the field of g changes from one row to the next (SameGroupValue); its
// label is the field text of its first row. ErrorFlag becomes "No" each time a new group begins.
// No records give no groups.
GroupRuns FindGroupRuns(Session& session, const DataSet& data, std::int16_t g);

// The refusal of an eleventh group: ErrorFlag "Yes", records restored, the busy box (if one is
// given) taken away, beep, the message on row 3 until a named key, rows 3 and 2 cleared. tail
// follows the variable's name.
void ReportTooManyGroups(Session& session, DataSet& data, std::int16_t g, std::string_view tail,
                         BusyBox* busy = nullptr);

struct GroupLabels {
  std::array<std::string, 11> labels;  // each padded to 10 characters
  std::int16_t count = 0;
};
// The labels of the groups of g, from records already ordered by g; ErrorFlag as above.
GroupLabels BuildGroupLabels(Session& session, DataSet& data, std::int16_t g,
                             BusyBox* busy = nullptr);

}  // namespace tabulor
