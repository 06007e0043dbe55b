/*
 * Turns one set of crosstab figures into a report made of printout lines, notes and a JSON object.
 * CrossTabulationReport computes the figures once and hands the same structure to the printout and
 * to FiguresJson, so both show one result. A refusal ends the work before either is made. Texts
 * from the data set are in CP437 and pass through Cp437TextToUtf8 on their way into the JSON,
 * because nlohmann::json by default throws when it serializes invalid UTF-8.
 */
#include <string>

#include "crosstab/crosstab_figures.hpp"
#include "crosstab/crosstab_page.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "records/csv_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr std::string_view kNoDfReason = "There is no d.f.: a variable has one category.";
constexpr std::string_view kNotFinite = "The figure is not a finite number.";

nlohmann::json FiguresJson(const DataSet& data, std::int16_t x, std::int16_t y,
                           const CrosstabFigures& f) {
  nlohmann::json object = FiguresObject("crosstab");
  object["x"] = Cp437TextToUtf8(RemoveBlanks(f.xName));
  object["y"] = Cp437TextToUtf8(RemoveBlanks(f.yName));
  object["n"] = f.CrossGrandTotal;
  PutLeftOut(object, f.leftOut.byName, f.leftOut.rowsBelowBlank);
  object["df"] = f.CrossDf;
  PutFigure(object, "chi_square", f.ChiSquare, kNotFinite);
  object["p_text"] = Cp437TextToUtf8(f.CrossPText);
  // With CrossDf 0 the reason handed over for p is the missing d.f.; from 1 up it is the general
  // one.
  PutFigure(object, "p", f.p, f.CrossDf > 0 ? kNotFinite : kNoDfReason);

  nlohmann::json columns = nlohmann::json::array();
  nlohmann::json columnTotals = nlohmann::json::array();
  // The figure arrays count categories from 1 and the JSON arrays from 0: category b ends up at
  // position b - 1 in both columns and columnTotals.
  for (std::int16_t b = 1; b <= f.CrossXCount; ++b) {
    columns.push_back(Cp437TextToUtf8(TrimmedGroupLabel(data, x, f.CrossXLabel[b])));
    columnTotals.push_back(f.CrossColumnTotal[b]);
  }
  object["x_categories"] = columns;

  nlohmann::json rows = nlohmann::json::array();
  for (std::int16_t a = 1; a <= f.CrossYCount; ++a) {
    nlohmann::json row = nlohmann::json::object();
    row["label"] = Cp437TextToUtf8(TrimmedGroupLabel(data, y, f.CrossYLabel[a]));
    nlohmann::json observed = nlohmann::json::array();
    nlohmann::json expected = nlohmann::json::array();
    // Rows are y and columns are x, so CrossObserved[2][3] becomes element 2 of observed in
    // element 1 of rows.
    for (std::int16_t b = 1; b <= f.CrossXCount; ++b) {
      observed.push_back(f.CrossObserved[a][b]);
      expected.push_back(f.CrossExpected[a][b]);
    }
    row["observed"] = observed;
    row["expected"] = expected;
    row["total"] = f.CrossRowTotal[a];
    rows.push_back(row);
  }
  object["rows"] = rows;
  object["column_totals"] = columnTotals;
  object["grand_total"] = f.CrossGrandTotal;
  nlohmann::json notes = nlohmann::json::array();
  for (const std::string& note : f.leftOut.notes)
    notes.push_back(Cp437TextToUtf8(note));
  object["notes"] = notes;
  return object;
}

}  // namespace

ReportResult CrossTabulationReport(const DataSet& data, const StatTables& tables, std::int16_t x,
                                   std::int16_t y, bool wide, ReportParts parts) {
  const CrosstabFigures figures = CrosstabFiguresOf(data, tables, x, y);
  ReportResult result;
  if (!figures.refusal.empty()) {
    return RefusedReport("crosstab", figures.refusal);
  }
  if (parts.printout) result.printout = CrosstabPrintout(figures, wide);
  // The notes go out whatever parts asks for, and unconverted, unlike their copies in the JSON.
  result.notes = figures.leftOut.notes;
  if (parts.figures) result.figures = FiguresJson(data, x, y, figures);
  return result;
}

}  // namespace tabulor
