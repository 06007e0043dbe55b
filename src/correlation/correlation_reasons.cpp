/*
 * Picks the sentence that explains a missing r or a refused report, testing the more particular
 * cause first.
 */
#include "correlation/correlation_reasons.hpp"

#include "shell/messages.hpp"

namespace tabulor {

std::string NoCoefficientReason(std::string_view xName, bool xOneValue, std::string_view yName,
                                bool yOneValue) {
  // X is tested before Y, so when both have one value just X is named.
  if (xOneValue) return std::string(xName) + " has the same value in every record: no r.";
  if (yOneValue) return std::string(yName) + " has the same value in every record: no r.";
  return "The sums of the values cannot be formed: no r.";
}

std::string CorrelationRefusal(const DataSet& data) {
  // Zero is also below two, so this test must come first.
  if (data.RecordCount == 0) return std::string(kNoRecordsReason);
  if (data.RecordCount < 2) return std::string(kTooFewRecordsReason);
  return "";
}

}  // namespace tabulor
