#pragma once

#include <string>
#include <string_view>

#include "distribution/single_figures.hpp"
#include "text/page.hpp"

namespace tabulor {

// The number picture the page writes the values in: the value picture of the sample, or the
// first that keeps the figures apart (FittingLayout).
std::string SingleDistributionPicture(const SingleFigures& f);

// The picture of the variance and the sum: "######^^^^", or for an exponent of three digits
// "#####^^^^^", as wide and with room for them.
std::string_view SingleWidePicture(double value);

// The report on rows 4 to 23, and on row 3 why figures are blank. f is not a refusal.
Page SingleDistributionPage(const SingleFigures& f);

}  // namespace tabulor
