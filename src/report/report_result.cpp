#include "report/report_result.hpp"

#include <cmath>

#include <utility>
#include "platform/cp437.hpp"

namespace tabulor {

ReportResult RefusedReport(std::string_view analysis, std::string reason) {
  ReportResult result;
  result.figures = FiguresObject(analysis);
  std::string utf8;
  for (char c : reason)
    utf8 += Cp437ToUtf8(static_cast<unsigned char>(c));
  result.figures["refusal"] = utf8;
  result.refusal = std::move(reason);
  return result;
}

nlohmann::json FiguresObject(std::string_view analysis) {
  nlohmann::json object = nlohmann::json::object();
  object["schema"] = kFiguresSchema;
  object["analysis"] = std::string(analysis);
  return object;
}

void PutFigure(nlohmann::json& object, std::string_view name, std::optional<double> value,
               std::string_view reasonWhenBlank) {
  const std::string key(name);
  if (value && std::isfinite(*value)) {
    object[key] = *value;
    return;
  }
  object[key] = nullptr;
  object[key + "_blank"] = std::string(reasonWhenBlank);
}

}  // namespace tabulor
