#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "distribution/paired_figures.hpp"
#include "distribution/single_figures.hpp"

namespace tabulor {

// The figures as data, objects "single" and "paired": every figure of the page by name at full
// precision, null with name + "_blank" beside it where it cannot be computed, and the page's
// notes. A figure the page leaves blank only because it does not fit its field keeps its value.
nlohmann::json SingleFiguresJson(const SingleFigures& f, const std::vector<std::string>& notes);
nlohmann::json PairedFiguresJson(const PairedFigures& f, const std::vector<std::string>& notes);

}  // namespace tabulor
