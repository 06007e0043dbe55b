/*
 * Cuts the records into runs of neighbouring rows with the same field text, comparing each row
 * with the next. The records have to be ordered by that field beforehand, or a text that comes
 * back later opens another run. A second function tells the user that a variable has too many
 * groups.
 */
#include "anova/group_runs.hpp"

#include <string>

#include "dataset/data_set_routines.hpp"
#include "distribution/record_ordering.hpp"
#include "shell/input_field.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

namespace {
constexpr std::int16_t kMaxGroups = 10;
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
    // Fields A, A, B close run 1 at row 2 and run 2 at row 3.
    if (lastRow || cur != next) {
      runs.lastRow[k] = r;
      if (!lastRow) {
        ++k;
        session.ErrorFlag = "No";
        // The eleventh group is not stored: ten finished runs go back with tooMany set.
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

void ReportTooManyGroups(Program& program, std::int16_t g, std::string_view tail) {
  Session& session = program.session;
  session.ErrorFlag = "Yes";
  RestoreRecordOrder(program.data);
  session.Beep();
  std::string message = "Error -- " + program.data.VarName[g] + std::string(tail);
  InputField(session, 3, 1, message, 0, "", "String");
  ClearLine(session, 3);
  ClearLine(session, 2);
}

}  // namespace tabulor
