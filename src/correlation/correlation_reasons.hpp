#pragma once

#include <string>
#include <string_view>

#include "records/data_set.hpp"

namespace tabulor {

// Why a correlation report does not run, or a figure of it is blank: what row 3 says and what
// the figures give beside a blank one.
inline constexpr std::string_view kTooFewRecordsReason =
    "A correlation needs at least two records.";
inline constexpr std::string_view kNoLineToPredictReason =
    "Without a regression line Y cannot be predicted.";
inline constexpr std::string_view kNoDegreesOfFreedomReason =
    "Two records leave no degrees of freedom: no t test.";
inline constexpr std::string_view kInfiniteTReason =
    "r is exactly 1 or -1: the t ratio is infinite.";
inline constexpr std::string_view kTooSteepReason = "The regression line is too steep to show.";

// Why the pair of X and Y (their names without blanks) has no r; oneValue tells of a variable
// with the same value in every record.
std::string NoCoefficientReason(std::string_view xName, bool xOneValue, std::string_view yName,
                                bool yOneValue);

// The refusal of every correlation report of the data set, "" when it can run: no pair has a
// coefficient without two records.
std::string CorrelationRefusal(const DataSet& data);

}  // namespace tabulor
