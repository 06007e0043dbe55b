#include "correlation/correlation_reasons.hpp"

#include "records/missing_values.hpp"
#include "shell/messages.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

std::string NoCoefficientReason(std::string_view xName, bool xOneValue, std::string_view yName,
                                bool yOneValue) {
  if (xOneValue) return std::string(xName) + " has the same value in every record: no r.";
  if (yOneValue) return std::string(yName) + " has the same value in every record: no r.";
  return "The sums of the values cannot be formed: no r.";
}

std::string PairRefusal(const DataSet& data, std::int16_t x, std::int16_t y,
                        const CompletePairs& pairs) {
  if (pairs.xLeftOut == data.RecordCount) return NoNumbersReason(data, x);
  if (pairs.yLeftOut == data.RecordCount) return NoNumbersReason(data, y);
  if (pairs.x.size() < 2) {
    return "Too few records where " + RemoveBlanks(data.VarName[x]) + " and " +
           RemoveBlanks(data.VarName[y]) + " are both numbers.";
  }
  return "";
}

std::string CorrelationRefusal(const DataSet& data) {
  if (data.RecordCount == 0) return std::string(kNoRecordsReason);
  if (data.RecordCount < 2) return std::string(kTooFewRecordsReason);
  return "";
}

}  // namespace tabulor
