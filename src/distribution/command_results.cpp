#include "distribution/command_results.hpp"

#include <string>
#include <utility>

#include "records/csv_text.hpp"

namespace tabulor {

ReportResult RefusedReport(std::string_view analysis, std::string_view reason) {
  ReportResult result;
  result.refusal = "Error -- " + std::string(reason);
  result.figures = FiguresObject(analysis);
  result.figures["refusal"] = Cp437TextToUtf8(result.refusal);
  return result;
}

ReportResult PageReport(const Page& page, nlohmann::json figures) {
  ReportResult result;
  result.printout = ScreenCopy(page);
  result.notes = page.notes;
  result.figures = std::move(figures);
  return result;
}

}  // namespace tabulor
