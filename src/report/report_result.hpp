#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The parts of a report its caller wants; the others stay empty. A command prints one of the
// two, and the figures' JSON costs about as much as the analysis itself.
struct ReportParts {
  bool printout = true;
  bool figures = true;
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
// What the records of a report left out: "left_out", the fields that were blank or not a number
// (the count row 3 gives); "left_out_by_variable", those counts by variable name (UTF-8); and
// "rows_below_blank", the rows with text below the first blank row, outside the data set.
void PutLeftOut(nlohmann::json& object, const std::vector<std::pair<std::string, int>>& byVariable,
                int rowsBelowBlank);

}  // namespace tabulor
