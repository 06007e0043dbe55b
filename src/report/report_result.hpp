#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/printout.hpp"

namespace tabulor {

// What `tabulor report` gets from one analysis, computed as the interactive report computes it
// and with no screen: the refusal, or what Print sends, the notes row 3 shows, and the figures.
struct ReportResult {
  // Why the report is refused, as its notice says it after "Error -- "; empty when it ran.
  std::string refusal;
  Printout printout;
  std::vector<std::string> notes;
  nlohmann::json figures = nlohmann::json::object();
};

// A report that cannot run, for the reason its notice gives; its figures are the analysis's
// object with the reason as "refusal".
ReportResult RefusedReport(std::string_view analysis, std::string reason);

// The version of the figures' JSON; it changes when a name changes or goes.
inline constexpr int kFiguresSchema = 1;

// The start of every report's JSON object: the schema and the analysis.
nlohmann::json FiguresObject(std::string_view analysis);
// A figure by name in object: its value at full precision, or null with name + "_blank" beside
// it holding the reason.
void PutFigure(nlohmann::json& object, std::string_view name, std::optional<double> value,
               std::string_view reasonWhenBlank);

}  // namespace tabulor
