/*
 * Turns the figures of the correlation reports into JSON objects. The detail report and the two
 * lists each have a function, and the lists share ListJson, which writes the common head and calls
 * back for each entry. A figure that may be blank goes through PutFigure together with the reason
 * to give for it, so most of the work here is choosing the right reason. Nothing is computed again
 * except r squared and p. The functions do not look at the refusal, so a caller has to deal with
 * that first.
 */
#include "correlation/correlation_figures_json.hpp"

#include <optional>
#include <string_view>

#include "correlation/correlation_reasons.hpp"
#include "records/csv_text.hpp"
#include "report/report_result.hpp"
#include "stats/exact_p.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Names are stored centred in their width and in code page 437, while JSON text has to be UTF-8.
std::string NameAsData(const std::string& stored) {
  return Cp437TextToUtf8(RemoveBlanks(stored));
}

std::string MethodName(bool pearson) {
  return pearson ? "Pearson" : "Spearman";
}

// Joins a figure to its flag: the number behind a false flag is only a default or an unusable
// result and must not get out as data.
std::optional<double> Shown(bool shown, double value) {
  return shown ? std::optional<double>(value) : std::nullopt;
}

nlohmann::json NotesArray(const std::vector<std::string>& notes) {
  nlohmann::json array = nlohmann::json::array();
  for (const std::string& note : notes)
    array.push_back(Cp437TextToUtf8(note));
  return array;
}

// The plot as the page shows it, the highest band first: its marks and the counts behind them.
nlohmann::json PlotJson(const ScatterPlot& plot) {
  nlohmann::json rows = nlohmann::json::array();
  nlohmann::json counts = nlohmann::json::array();
  // The bands run from 6 down to 1, so the first row is the top of the plot. The unsigned counter
  // stops at 0 and does not wrap.
  for (std::size_t band = 6; band >= 1; --band) {
    // Cut to 17 characters so that marks and counts match: character 0 of a row belongs to the
    // first count, which is cell 1 of the band.
    rows.push_back(plot.PlotLines[band].substr(0, 17));
    nlohmann::json cells = nlohmann::json::array();
    for (std::size_t cell = 1; cell <= 17; ++cell)
      cells.push_back(plot.PlotCounts[band][cell]);
    counts.push_back(cells);
  }
  nlohmann::json object = nlohmann::json::object();
  object["x_step"] = plot.XStep;
  object["y_step"] = plot.YStep;
  object["rows"] = rows;
  object["counts"] = counts;
  return object;
}

nlohmann::json PredictionJson(const Prediction& p) {
  nlohmann::json object = nlohmann::json::object();
  PutFigure(object, "x", p.xPrime, kPredictionOutOfRangeReason);
  PutFigure(object, "y_prime", p.yPrime, kPredictionOutOfRangeReason);
  nlohmann::json bands = nlohmann::json::array();
  // Slot 0 of the factors, percents, bands and ranges is a filler; the four bands are in 1 to 4,
  // from 99 down to 80 percent.
  for (std::size_t k = 1; k <= 4; ++k) {
    nlohmann::json band = nlohmann::json::object();
    band["confidence"] = kConfidencePercents[k];
    // Widened from single precision just as PredictY does it, so this is the factor the bounds
    // were made with: 2.57f comes out as about 2.56999993, not 2.57.
    band["factor"] = static_cast<double>(kConfidenceFactors[k]);
    PutFigure(band, "lower", p.bands[k].lower, kPredictionOutOfRangeReason);
    PutFigure(band, "upper", p.bands[k].upper, kPredictionOutOfRangeReason);
    PutFigure(band, "range", p.range[k], kPredictionOutOfRangeReason);
    bands.push_back(band);
  }
  object["bands"] = bands;
  return object;
}

}  // namespace

nlohmann::json CorrelationDetailJson(const CorrelationDetailFigures& figures,
                                     const std::vector<Prediction>& predictions,
                                     const std::vector<std::string>& notes) {
  const CorrelationDetailResults& d = figures.detail;
  nlohmann::json object = FiguresObject("correlation");
  object["method"] = MethodName(figures.pearson);
  object["x"] = NameAsData(figures.xName);
  object["y"] = NameAsData(figures.yName);
  object["n"] = figures.n;
  object["df"] = d.Df;

  // Formed whether or not r is blank, since the t ratio and the line fall back on it too; it is
  // written only beside a blank figure.
  const std::string noR = NoCoefficientReason(RemoveBlanks(figures.xName), d.MinX == d.MaxX,
                                              RemoveBlanks(figures.yName), d.MinY == d.MaxY);
  // The earliest cause wins. Without r there is no t either; with r, too few records come before
  // an infinite t. Two records with differing values give |r| = 1 and Df = 0, so the reason is the
  // degrees of freedom and not the perfect fit.
  std::string noT = noR;
  if (d.rShown) noT = std::string(d.dfAboveZero ? kInfiniteTReason : kNoDegreesOfFreedomReason);
  const std::string noLine = d.rShown ? std::string(kTooSteepReason) : noR;

  PutFigure(object, "r", Shown(d.rShown, d.r), noR);
  PutFigure(object, "r_square", Shown(d.rShown, d.r * d.r), noR);
  PutFigure(object, "std_err", Shown(d.rShown, d.StdErr), noR);
  PutFigure(object, "t_ratio", Shown(d.tShown, d.TRatio), noT);
  // This is the page's wording, looked up in the tables or set for a perfect fit; the number p
  // below is calculated from the t ratio.
  object["p_text"] = d.TwoTailText;
  // A perfect fit has p = 0, which the t distribution of an infinite t gives as well.
  const bool perfectFit = d.rShown && d.dfAboveZero && !d.tShown;
  // p stays empty when there is no r or no degree of freedom, and then takes the same reason as t.
  // On a perfect fit the two part: t_ratio is blank with its reason, yet p is 0.
  std::optional<double> p;
  if (d.tShown) p = TwoTailTProbability(d.TRatio, d.Df);
  if (perfectFit) p = 0.0;
  PutFigure(object, "p", p, noT);
  PutFigure(object, "slope", Shown(d.lineShown, d.Slope), noLine);
  PutFigure(object, "intercept", Shown(d.lineShown, d.Intercept), noLine);
  object["min_x"] = d.MinX;
  object["max_x"] = d.MaxX;
  object["min_y"] = d.MinY;
  object["max_y"] = d.MaxY;
  object["plot"] = PlotJson(figures.plot);

  // Started as an array because a default json value is null: without predictions the result is []
  // and not null.
  nlohmann::json predicted = nlohmann::json::array();
  for (const Prediction& prediction : predictions)
    predicted.push_back(PredictionJson(prediction));
  object["predictions"] = predicted;
  object["notes"] = NotesArray(notes);
  return object;
}

namespace {

// The start of a list's object: method, records, how many pairs there were, and its entries
// as entryJson gives them.
template <typename EntryJson>
nlohmann::json ListJson(std::string_view analysis, const CorrelationListFigures& figures,
                        const std::vector<std::string>& notes, EntryJson entryJson) {
  nlohmann::json object = FiguresObject(analysis);
  object["method"] = MethodName(figures.pearson);
  if (figures.x != 0) object["x"] = NameAsData(figures.names[static_cast<std::size_t>(figures.x)]);
  object["n"] = figures.n;
  // This can be more than the number of entries, because the list keeps only its strongest pairs.
  object["pair_count"] = figures.list.PairCount;
  nlohmann::json entries = nlohmann::json::array();
  // List slots count from 1, and entryJson receives the slot, not a position in the JSON array.
  for (std::int16_t j = 1; j <= figures.list.CorrCount; ++j)
    entries.push_back(entryJson(static_cast<std::size_t>(j)));
  object["entries"] = entries;
  object["notes"] = NotesArray(notes);
  return object;
}

// r of list entry slot, and its reason when it has none.
void PutCoefficient(nlohmann::json& entry, const CorrelationListFigures& f, std::size_t slot) {
  const CorrelationList& list = f.list;
  if (list.CorrRShown[slot]) {
    PutFigure(entry, "r", list.CorrR[slot], "");
    return;
  }
  // The slot leads to the variable numbers, and names and oneValue are indexed by those, not by
  // the slot.
  const auto x = static_cast<std::size_t>(list.CorrX[slot]);
  const auto y = static_cast<std::size_t>(list.CorrY[slot]);
  PutFigure(entry, "r", std::nullopt,
            NoCoefficientReason(RemoveBlanks(f.names[x]), f.oneValue[x], RemoveBlanks(f.names[y]),
                                f.oneValue[y]));
}

}  // namespace

nlohmann::json OneToAllJson(const CorrelationListFigures& figures,
                            const std::vector<std::string>& notes) {
  const CorrelationList& list = figures.list;
  return ListJson("one_to_all", figures, notes, [&](std::size_t slot) {
    nlohmann::json entry = nlohmann::json::object();
    entry["y"] = NameAsData(figures.names[static_cast<std::size_t>(list.CorrY[slot])]);
    PutCoefficient(entry, figures, slot);
    // PutCoefficient has to run first: when r is blank it leaves its reason under "r_blank", and
    // the line is blank for the same reason. Read before that, the key would hold null and get
    // would throw. With r present, a blank line can only be too steep.
    const std::string noLine =
        list.CorrRShown[slot] ? std::string(kTooSteepReason) : entry["r_blank"].get<std::string>();
    PutFigure(entry, "slope", Shown(list.CorrLineShown[slot], list.CorrSlope[slot]), noLine);
    PutFigure(entry, "intercept", Shown(list.CorrLineShown[slot], list.CorrIntercept[slot]),
              noLine);
    return entry;
  });
}

// Each entry names both its variables, as there is no common x. The slopes the list also holds are
// not written.
nlohmann::json AllToAllJson(const CorrelationListFigures& figures,
                            const std::vector<std::string>& notes) {
  const CorrelationList& list = figures.list;
  return ListJson("all_to_all", figures, notes, [&](std::size_t slot) {
    nlohmann::json entry = nlohmann::json::object();
    entry["x"] = NameAsData(figures.names[static_cast<std::size_t>(list.CorrX[slot])]);
    entry["y"] = NameAsData(figures.names[static_cast<std::size_t>(list.CorrY[slot])]);
    PutCoefficient(entry, figures, slot);
    return entry;
  });
}

}  // namespace tabulor
