#pragma once

#include "distribution/variable_statistics.hpp"
#include "shell/session.hpp"

namespace tabulor {

// The sample a value picture is built from: first when its text form is longer than second's,
// otherwise second.
double WiderSample(double first, double second);
// The sample of one stretch's figures: its highest value when that value's text is longer than
// its range's (read at the decimals of highest and lowest), otherwise that range.
double StretchSample(const VariableSummary& s);

// The distribution reports' menu "Menu Print" on row 2, first item highlighted each time it is
// shown; returns when the user leaves the report.
void DistributionReportMenu(Session& session);

}  // namespace tabulor
