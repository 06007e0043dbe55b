/*
 * Splits the records into groups in one pass that compares each row's field with the next row's,
 * and turns the groups into labels. Only neighbours are compared, so in records not ordered by the
 * variable one value can give several groups. BuildGroupLabels builds on FindGroupRuns and passes
 * on its tooMany result.
 */
#include "records/group_runs.hpp"

#include <string>

#include "records/field_access.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

bool SameGroupValue(const DataSet& data, std::int16_t v, std::string_view a, std::string_view b) {
  if (IsNumeric(data, v)) return TextToNumber(a) == TextToNumber(b);
  return a == b;
}

GroupRuns FindGroupRuns(const DataSet& data, std::int16_t g) {
  GroupRuns runs;
  if (data.RecordCount < 1) return runs;
  // The fields are looked at in place; only a label is copied.
  auto field = [&](std::int16_t r) {
    return std::string_view(data.RecordTable[r])
        .substr(static_cast<std::size_t>(data.VarStart[g] - 1),
                static_cast<std::size_t>(data.VarWidth[g]));
  };
  std::int16_t k = 1;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const bool lastRow = r == data.RecordCount;
    const std::string_view cur = field(r);
    // The last row has no next one; the empty view stands in and is not compared, since lastRow is
    // tested first below.
    const std::string_view next =
        lastRow ? std::string_view() : field(static_cast<std::int16_t>(r + 1));
    if (r == 1) {
      runs.label[k] = cur;
      runs.firstRow[k] = 1;
    }
    // With fields A, A, B, row 2 closes group 1 as rows 1 to 2 and opens group 2 at row 3, which
    // closes itself as the last row.
    if (lastRow || !SameGroupValue(data, g, cur, next)) {
      runs.lastRow[k] = r;
      if (!lastRow) {
        ++k;
        // Leaves before the arrays are written, as their last element is kMaxGroups.
        if (k > kMaxGroups) {
          runs.count = kMaxGroups;
          runs.tooMany = true;
          return runs;
        }
        runs.label[k] = next;
        runs.firstRow[k] = static_cast<std::int16_t>(r + 1);
      }
    }
  }
  runs.count = k;
  return runs;
}

GroupLabels BuildGroupLabels(const DataSet& data, std::int16_t g) {
  GroupLabels result;
  const GroupRuns runs = FindGroupRuns(data, g);
  if (runs.tooMany) {
    for (std::int16_t i = 1; i <= runs.count; ++i)
      result.labels[i] = runs.label[i];
    result.tooMany = true;
    return result;
  }
  // Runs over the unused slots too, so they hold blanks instead of empty strings.
  for (std::int16_t i = 1; i <= kMaxGroups; ++i)
    result.labels[i] = PaddedRight(runs.label[i], kGroupLabelWidth);
  result.count = runs.count;
  return result;
}

std::string TrimmedGroupLabel(const DataSet& data, std::int16_t g, std::string_view label) {
  const std::size_t end = label.find_last_not_of(' ');
  // A label of blanks ends here, so the search for the first non-blank below always finds one.
  if (end == std::string_view::npos) return "";
  const std::size_t start = IsNumeric(data, g) ? label.find_first_not_of(' ') : 0;
  return std::string(label.substr(start, end + 1 - start));
}

}  // namespace tabulor
