/*
 * Checks RecordCount and, when there are no records, shows the shared kNoRecordsReason notice.
 */
#include "dataset/empty_data_set.hpp"

#include "shell/messages.hpp"

namespace tabulor {

bool RefuseEmptyDataSet(Session& session, const DataSet& data) {
  if (data.RecordCount > 0) return false;
  ShowErrorNotice(session, kNoRecordsReason);
  return true;
}

}  // namespace tabulor
