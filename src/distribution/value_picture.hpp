#pragma once

#include <string>

#include "stats/variable_statistics.hpp"

namespace tabulor {

// The number picture whose digit positions follow the digits of the sample.
std::string ValuePicture(double sample);

// The sample a value picture is built from: first when its text form is longer than second's,
// otherwise second.
double WiderSample(double first, double second);
// The sample of one stretch's figures: its highest value when that value's text is longer than
// its range's (read at the decimals of highest and lowest), otherwise that range.
double StretchSample(const VariableSummary& s);

}  // namespace tabulor
