#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_list_building.hpp"

namespace tabulor {

// The figures of the reports as data: every figure of the page by name at full precision, a
// blank one null with its reason beside it, and the notes row 3 showed.
nlohmann::json CorrelationDetailJson(const CorrelationDetailFigures& figures,
                                     const std::vector<Prediction>& predictions,
                                     const std::vector<std::string>& notes);
nlohmann::json OneToAllJson(const CorrelationListFigures& figures,
                            const std::vector<std::string>& notes);
nlohmann::json AllToAllJson(const CorrelationListFigures& figures,
                            const std::vector<std::string>& notes);

// Why a predicted figure is blank: Y' or a bound beyond the largest number.
inline constexpr std::string_view kPredictionOutOfRangeReason =
    "The prediction is beyond the range of numbers.";

}  // namespace tabulor
