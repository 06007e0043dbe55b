// The command entry of the analysis of variance: what it prints against the interactive Print,
// its refusals, and its figures as JSON against the page.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "anova/analysis_of_variance.hpp"
#include "anova/anova_figures.hpp"
#include "anova/anova_page.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"
#include "text/number_picture.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Rows = std::vector<std::pair<std::string, std::string>>;

// TREAT (String, 7) and SCORE (Numeric, 7).
DataSet MakeData(const Rows& rows) {
  DataSet data;
  testing::AddPairs(data, {"TREAT", "String", 7}, {"SCORE", "Numeric", 7}, rows);
  return data;
}

using testing::ShippedTables;

// The worked example A (1, 2), B (3), C (4, 5, 6), in an order the grouping has to change.
const Rows kWorkedExample = {{"C", "4"}, {"A", "1"}, {"B", "3"},
                             {"C", "5"}, {"A", "2"}, {"C", "6"}};
// Every group of one record: MSW, F and p are blank.
const Rows kOneRecordEach = {{"A", "1"}, {"B", "4"}};
// Constant groups: no variation within, F and p are blank.
const Rows kConstantGroups = {{"A", "2"}, {"A", "2"}, {"B", "5"}, {"B", "5"}};
// (1E200)^2 is beyond double range: the sums overflow and are blank.
const Rows kOverflow = {{"A", "1E200"}, {"A", "3E200"}, {"B", "1"}, {"B", "2"}};
// Means that differ below the rounding of 1E150: the corrected sums are shown.
const Rows kFarApart = {{"A", "1E150"}, {"A", "1"}, {"B", "1E150"}, {"B", "2"}};
// Means too large for their picture, which widened them: written with an exponent.
const Rows kLargeMeans = {{"A", "9E20"}, {"A", "8E20"}, {"B", "1"}, {"B", "3"}, {"C", "-7E12"}};
// Sums below the smallest double: blank, F shown.
const Rows kTinySums = {{"A", "4E-200"}, {"A", "5E-200"}, {"B", "3E-200"},
                        {"B", "4E-200"}, {"C", "1E-200"}, {"C", "2E-200"}};
// Mean squares that the fixed picture wrote as 0.0000 beside F = 28/3.
const Rows kSmallSums = {{"A", ".0004"}, {"A", ".0005"}, {"B", ".0003"},
                         {"B", ".0004"}, {"C", ".0001"}, {"C", ".0002"}};

TEST(AnalysisOfVarianceReport, PrintsWhatTheInteractivePrintSends) {
  struct Case {
    const char* what;
    Rows rows;
    bool groupDetail;
    std::vector<std::string_view> keys;  // the second segment starts with the Return on Print
  };
  const Case cases[] = {
      {"summary", kWorkedExample, false, {"<left>", "<ret><esc>"}},
      {"group detail", kWorkedExample, true, {"<right><ret><right><right>", "<ret><esc>"}},
      {"blank figures and their note", kOneRecordEach, false, {"<left>", "<ret><esc>"}},
      {"group detail with a note",
       kConstantGroups,
       true,
       {"<right><ret><right><right>", "<ret><esc>"}},
      {"widened means", kLargeMeans, true, {"<right><ret><right><right>", "<ret><esc>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::LoadShippedTables(hp.program.tables);
    hp.data() = MakeData(c.rows);
    std::vector<Screen> atPrint;
    testing::PlayWithNotes(hp, c.keys, atPrint);
    AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
    ASSERT_EQ(hp.printer.jobs.size(), 1u);
    ASSERT_EQ(atPrint.size(), 1u);

    const ReportResult result =
        AnalysisOfVarianceReport(hp.data(), hp.program.tables, 1, 2, c.groupDetail);
    EXPECT_EQ(result.refusal, "");
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    const std::string row3 = testing::RowTrimmed(atPrint[0], 3);
    EXPECT_EQ(result.notes,
              row3.empty() ? std::vector<std::string>{} : std::vector<std::string>{row3});
  }
}

TEST(AnalysisOfVarianceReport, RefusesWithTheTextTheNoticeShows) {
  Rows eleven;
  for (char c = 'K'; c >= 'A'; --c)
    eleven.push_back({std::string(1, c), "1"});
  struct Case {
    const char* what;
    Rows rows;
    std::string refusal;
  };
  const Case cases[] = {
      {"no records", {}, "Error -- There are no records to analyze."},
      {"one group only",
       {{"A", "3"}, {"A", "1"}},
       "Error --  TREAT  contains one group only (2 or more needed)."},
      {"too many groups", eleven, "Error --  TREAT  contains too many groups (maxium 10 allowed)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataSet data = MakeData(c.rows);
    const ReportResult result = AnalysisOfVarianceReport(data, ShippedTables(), 1, 2, false);
    EXPECT_EQ("Error -- " + result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());
    EXPECT_TRUE(result.notes.empty());

    HeadlessProgram hp;
    hp.data() = data;
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
      AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
    });
    EXPECT_EQ(shown, c.refusal + "  Press Return.");
  }
}

// A JSON figure in its picture; a null one as blank as the picture.
std::string InPicture(const nlohmann::json& figure, std::string_view picture) {
  if (figure.is_null()) return std::string(picture.size(), ' ');
  return FormatPicture(picture, figure.get<double>());
}

// A JSON figure in the picture the page chooses for it in its column.
std::string InPicture(const nlohmann::json& figure, AnovaColumn column, std::string_view own) {
  if (figure.is_null()) return std::string(own.size(), ' ');
  const std::optional<std::string_view> picture = AnovaPictureOf(column, figure.get<double>());
  if (!picture) return std::string(own.size(), ' ');
  return FormatPicture(*picture, figure.get<double>());
}

// Whether the page shows text from (row, col) on, as far as room columns: the next item of the
// row is written over a figure that its picture widened beyond it.
::testing::AssertionResult Shows(const Page& page, int row, int col, std::size_t room,
                                 const std::string& text) {
  const std::string shown = text.substr(0, room);
  const std::string there = page.Row(row).substr(static_cast<std::size_t>(col - 1), shown.size());
  if (there == shown) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << col << ": '" << there
                                       << "' instead of '" << shown << "'";
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

TEST(AnalysisOfVarianceReport, EveryJsonFigureIsThePagesFigureInItsPicture) {
  for (const Rows& rows : {kWorkedExample, kOneRecordEach, kConstantGroups, kOverflow, kFarApart,
                           kLargeMeans, kTinySums, kSmallSums}) {
    const DataSet data = MakeData(rows);
    SCOPED_TRACE(testing::Records(data).front());
    const StatTables tables = ShippedTables();
    const AnalysisOfVarianceFigures figures = AnalysisOfVarianceFiguresOf(data, tables, 1, 2);
    const nlohmann::json json = AnalysisOfVarianceReport(data, tables, 1, 2, false).figures;
    const Page summary = AnovaPage(figures, AnovaView::kSummary);
    const Page detail = AnovaPage(figures, AnovaView::kGroupDetail);

    EXPECT_EQ(json["schema"], 1);
    EXPECT_EQ(json["analysis"], "anova");
    EXPECT_EQ(json["independent"], "TREAT");
    EXPECT_EQ(json["dependent"], "SCORE");
    EXPECT_EQ(json["n"], data.RecordCount);
    EXPECT_TRUE(Shows(summary, 7, 12, 69,
                      InPicture(json["grand_mean"], AnovaColumn::kMean, kAnovaMeanPicture)));
    EXPECT_TRUE(Shows(summary, 13, 12, 22,
                      InPicture(json["ss_between"], AnovaColumn::kSum, kAnovaSumPicture)));
    EXPECT_TRUE(Shows(summary, 13, 34, 6, InPicture(json["df_between"], kAnovaDfPicture)));
    EXPECT_TRUE(Shows(summary, 13, 40, 20,
                      InPicture(json["ms_between"], AnovaColumn::kSum, kAnovaSumPicture)));
    EXPECT_TRUE(Shows(summary, 13, 60, 21, InPicture(json["f"], AnovaColumn::kF, kAnovaFPicture)));
    EXPECT_TRUE(Shows(summary, 14, 12, 22,
                      InPicture(json["ss_within"], AnovaColumn::kSum, kAnovaSumPicture)));
    EXPECT_TRUE(Shows(summary, 14, 34, 6, InPicture(json["df_within"], kAnovaDfPicture)));
    EXPECT_TRUE(Shows(summary, 14, 40, 41,
                      InPicture(json["ms_within"], AnovaColumn::kSum, kAnovaSumPicture)));
    EXPECT_TRUE(Shows(summary, 16, 12, 69,
                      InPicture(json["ss_total"], AnovaColumn::kSum, kAnovaSumPicture)));
    // The p text closes row 6; without F there is none.
    const std::string heading = Trimmed(summary.Row(6));
    if (json["p_text"].is_null()) {
      EXPECT_TRUE(heading.ends_with("Dependent: SCORE")) << heading;
      EXPECT_TRUE(json["p"].is_null());
      EXPECT_EQ(json["p_blank"], json["p_text_blank"]);
    } else {
      EXPECT_TRUE(heading.ends_with("          " + json["p_text"].get<std::string>())) << heading;
    }

    const nlohmann::json& groups = json["groups"];
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(figures.groups.NumberOfGroups));
    for (std::size_t i = 0; i < groups.size(); ++i) {
      SCOPED_TRACE("group " + std::to_string(i + 1));
      const int row = 11 + static_cast<int>(i);
      EXPECT_EQ(Trimmed(detail.Row(row).substr(0, 12)), groups[i]["label"]);
      EXPECT_TRUE(Shows(detail, row, 13, 5, InPicture(groups[i]["n"], kAnovaDfPicture)));
      EXPECT_TRUE(Shows(detail, row, 18, 17,
                        InPicture(groups[i]["mean"], AnovaColumn::kMean, kAnovaMeanPicture)));
      EXPECT_TRUE(Shows(detail, row, 35, 17,
                        InPicture(groups[i]["std_dev"], AnovaColumn::kMean, kAnovaMeanPicture)));
      EXPECT_TRUE(Shows(detail, row, 52, 29,
                        InPicture(groups[i]["std_err"], AnovaColumn::kMean, kAnovaMeanPicture)));
    }

    // Each blank figure gives the reason the page's note gives.
    EXPECT_EQ(json["notes"], nlohmann::json(summary.notes));
    for (const auto& [name, value] : json.items()) {
      if (!value.is_null()) continue;
      SCOPED_TRACE(name);
      ASSERT_EQ(summary.notes.size(), 1u);
      EXPECT_EQ(json[name + "_blank"], summary.notes[0]);
    }
  }
}

TEST(AnalysisOfVarianceReport, ExactPOfTheWorkedExample) {
  // F = 9 with (2, 3) d.f.; for 2 numerator d.f. P(F' >= f) = (1 + 2f/d2)^(-d2/2), by hand
  // (1 + 6)^(-3/2) = 7^-1.5 = 0.05399492471560389. The page keeps its table bracket.
  const nlohmann::json json =
      AnalysisOfVarianceReport(MakeData(kWorkedExample), ShippedTables(), 1, 2, false).figures;
  EXPECT_DOUBLE_EQ(json["f"].get<double>(), 9);
  EXPECT_NEAR(json["p"].get<double>(), 0.05399492471560389, 1e-14);
  EXPECT_EQ(json["p_text"], "p > .05");
  EXPECT_EQ(json["df_between"], 2);
  EXPECT_EQ(json["df_within"], 3);
}

TEST(AnalysisOfVarianceReport, BlankFiguresAreNullWithTheirReason) {
  const nlohmann::json json =
      AnalysisOfVarianceReport(MakeData(kOneRecordEach), ShippedTables(), 1, 2, false).figures;
  const std::string reason =
      "Every group holds one record: no within d.f., so MSW, F and p are blank.";
  for (const char* name : {"ms_within", "f", "p", "p_text"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(json[name].is_null());
    EXPECT_EQ(json[std::string(name) + "_blank"], reason);
  }
  // SSB = (1-2.5)^2 + (4-2.5)^2 = 4.5 by hand.
  EXPECT_DOUBLE_EQ(json["ss_between"].get<double>(), 4.5);
  EXPECT_FALSE(json.contains("ss_between_blank"));
  EXPECT_EQ(json["notes"], nlohmann::json::array({reason}));
}

}  // namespace
}  // namespace tabulor
