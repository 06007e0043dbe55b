/*
 * Builds the JSON side of a report: FiguresObject starts an object, then PutFigure and PutLeftOut
 * add entries to the object they are given. RefusedReport makes a whole result for an analysis
 * that did not run, on the same kind of object. JSON text is UTF-8 while the refusal shown on the
 * screen is CP437, so text for the figures has to be converted or be UTF-8 already.
 */
#include "report/report_result.hpp"

#include <cmath>

#include <utility>
#include "platform/cp437.hpp"

namespace tabulor {

// The printout and the notes keep their defaults. The reason must not be empty, since an empty
// refusal is how a ReportResult says that the analysis ran.
ReportResult RefusedReport(std::string_view analysis, std::string reason) {
  ReportResult result;
  result.figures = FiguresObject(analysis);
  // This has to come before the move below, which may leave reason without its text. The figures
  // get the UTF-8 form; result.refusal keeps the CP437 bytes.
  result.figures["refusal"] = Cp437TextToUtf8(reason);
  result.refusal = std::move(reason);
  return result;
}

// The analysis name goes in without conversion, so it must be plain ASCII or UTF-8.
nlohmann::json FiguresObject(std::string_view analysis) {
  nlohmann::json object = nlohmann::json::object();
  object["schema"] = kFiguresSchema;
  object["analysis"] = std::string(analysis);
  return object;
}

void PutFigure(nlohmann::json& object, std::string_view name, std::optional<double> value,
               std::string_view reasonWhenBlank) {
  const std::string key(name);
  // JSON has no infinity or NaN, so a value that is present but not finite is treated like a
  // missing one. The reader then finds the reason beside the null instead of a bare null.
  if (value && std::isfinite(*value)) {
    object[key] = *value;
    return;
  }
  object[key] = nullptr;
  object[key + "_blank"] = std::string(reasonWhenBlank);
}

void PutLeftOut(nlohmann::json& object, const std::vector<std::pair<std::string, int>>& byVariable,
                int rowsBelowBlank) {
  int total = 0;
  // It must start as an object and not as a default json, which is null: value() throws on
  // anything but an object, and with an empty byVariable the entry would read null instead of {}.
  nlohmann::json named = nlohmann::json::object();
  for (const auto& [name, count] : byVariable) {
    total += count;
    // value(name, 0) gives 0 for a name not yet seen, so repeated names add up: (A, 2), (B, 1),
    // (A, 3) give A 5 and B 1, with a total of 6. A count of 0 still gets its entry.
    named[name] = named.value(name, 0) + count;  // names need not be unique
  }
  // The total covers fields only. The rows below the blank row are reported apart and are not
  // added to it.
  object["left_out"] = total;
  object["left_out_by_variable"] = named;
  object["rows_below_blank"] = rowsBelowBlank;
}

}  // namespace tabulor
