#pragma once

#include <string>

#include "distribution/single_figures.hpp"
#include "text/page.hpp"

namespace tabulor {

// The number picture the page writes the values in: the value picture of the sample, or the
// first that keeps the figures apart (FittingPicture).
std::string SingleDistributionPicture(const SingleFigures& f);

// The report on rows 4 to 23, and on row 3 why figures are blank. f is not a refusal.
Page SingleDistributionPage(const SingleFigures& f);

}  // namespace tabulor
