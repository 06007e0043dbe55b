#pragma once

#include <string>

#include "distribution/paired_figures.hpp"
#include "text/page.hpp"

namespace tabulor {

// The number picture the page writes the groups' values in: the value picture of the wider
// group's sample, or the first that keeps the figures apart (FittingLayout).
std::string PairedDistributionPicture(const PairedFigures& f);

// The report on rows 4 to 23, and on row 3 why figures are blank. f is not a refusal.
Page PairedDistributionPage(const PairedFigures& f);

}  // namespace tabulor
