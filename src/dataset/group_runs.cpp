/*
 * Splits the records into groups by the value of one variable. FindGroupRuns compares neighbouring
 * rows only, so records with equal values must already stand together; a value that comes back
 * later starts a new run. BuildGroupLabels turns the runs into labels or, past ten groups, hands
 * over to ReportTooManyGroups, which sets session.ErrorFlag and restores the record order.
 */
#include "dataset/group_runs.hpp"

#include <string>

#include "records/field_access.hpp"
#include "records/record_ordering.hpp"
#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {
constexpr std::int16_t kMaxGroups = 10;
}

bool SameGroupValue(const DataSet& data, std::int16_t v, std::string_view a, std::string_view b) {
  // Numbers compare by value, so 1 and 1.0 fall into one group; texts must match character for
  // character, blanks included.
  if (data.VarType[v] == "Numeric") return TextToNumber(a) == TextToNumber(b);
  return a == b;
}

GroupRuns FindGroupRuns(Session& session, const DataSet& data, std::int16_t g) {
  GroupRuns runs;
  if (data.RecordCount < 1) return runs;
  std::int16_t k = 1;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const bool lastRow = r == data.RecordCount;
    std::string cur = FieldText(data, g, r);
    std::string next =
        lastRow ? std::string() : FieldText(data, g, static_cast<std::int16_t>(r + 1));
    if (r == 1) {
      runs.label[k] = cur;
      runs.firstRow[k] = 1;
    }
    // For A, A, B the change after row 2 closes run 1 as rows 1 to 2 and opens run 2 at row 3,
    // which then closes as the last row.
    if (lastRow || !SameGroupValue(data, g, cur, next)) {
      runs.lastRow[k] = r;
      if (!lastRow) {
        ++k;
        session.ErrorFlag = false;
        if (k > kMaxGroups) {
          // The eleventh group is not stored and the remaining records are not read; the ten runs
          // before it are complete.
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

void ReportTooManyGroups(Session& session, DataSet& data, std::int16_t g, std::string_view tail,
                         BusyBox* busy) {
  session.ErrorFlag = true;
  RestoreRecordOrder(data);
  if (busy != nullptr) busy->Remove();
  session.Beep();
  std::string message = "Error -- " + data.VarName[g] + std::string(tail);
  InputField(session, 3, 1, message, 0, "", FieldType::String);
  ClearLine(session, 3);
  ClearLine(session, 2);
}

GroupLabels BuildGroupLabels(Session& session, DataSet& data, std::int16_t g, BusyBox* busy) {
  GroupLabels result;
  GroupRuns runs = FindGroupRuns(session, data, g);
  if (runs.tooMany) {
    for (std::int16_t i = 1; i <= runs.count; ++i)
      result.labels[i] = runs.label[i];
    ReportTooManyGroups(session, data, g,
                        " contains too many groups (maximum 10 allowed).  Press Return.", busy);
    return result;
  }
  // The padding covers all ten slots, including those beyond runs.count.
  for (std::int16_t i = 1; i <= 10; ++i) {
    result.labels[i] = runs.label[i];
    PadRight(10, result.labels[i]);
  }
  result.count = runs.count;
  return result;
}

}  // namespace tabulor
