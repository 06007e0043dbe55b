#include "report/report_result.hpp"

#include <cmath>

namespace tabulor {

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
