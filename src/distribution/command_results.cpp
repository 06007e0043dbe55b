#include "distribution/command_results.hpp"

#include <string>
#include <utility>

#include "records/csv_text.hpp"

namespace tabulor {

ReportResult PageReport(const Page& page, nlohmann::json figures) {
  ReportResult result;
  result.printout = ScreenCopy(page);
  if (!page.notes.empty()) result.notes.push_back(page.notes.front());
  result.figures = std::move(figures);
  return result;
}

}  // namespace tabulor
