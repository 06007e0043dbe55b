// The figures as data against the page: each JSON figure written in the picture the page used
// is the page's text at its place, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "distribution/distribution_reports.hpp"
#include "distribution/page_text.hpp"
#include "distribution/paired_figures.hpp"
#include "distribution/paired_page.hpp"
#include "distribution/single_figures.hpp"
#include "distribution/single_page.hpp"
#include "support/data_set_fixture.hpp"
#include "support/shipped_tables.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using nlohmann::json;
using testing::PageText;
using Record = std::pair<std::string, std::string>;  // a value and its group

// The order is that of the page's rows: entry i stands at row 11 + i of the single report and at
// 14 + i of the paired one, so "range", entry 7, is at rows 18 and 21. A name moved here would be
// looked for on the wrong line.
constexpr std::string_view kStretchNames[] = {"mean",    "median",  "mode",   "std_dev",
                                              "std_err", "highest", "lowest", "range"};

// The figure named in object, in the picture at (row, col): the page's text there, or blanks as
// wide as the picture where the figure is null, whose reason then stands beside it.
void ExpectAt(const Page& page, const json& object, const std::string& name,
              std::string_view picture, int row, int col) {
  SCOPED_TRACE(::testing::Message() << name << " at row " << row << ", column " << col);
  // operator[] on a const json object must not be given a key that is absent, so the name is
  // asserted first. A failed ASSERT leaves only this helper, and the caller goes on to its next
  // figure.
  ASSERT_TRUE(object.contains(name));
  const json& figure = object[name];
  if (figure.is_null()) {
    EXPECT_EQ(PageText(page, row, col, picture.size()), std::string(picture.size(), ' '));
    ASSERT_TRUE(object.contains(name + "_blank"));
    EXPECT_FALSE(object[name + "_blank"].get<std::string>().empty());
    return;
  }
  const std::string text = FormatPicture(picture, figure.get<double>());
  EXPECT_EQ(PageText(page, row, col, text.size()), text);
}

// Works out the same data twice, once into a page by way of SingleFigures and once into JSON by
// way of the report, then looks up the JSON figures on that page.
void ExpectSingleFiguresOnThePage(const std::vector<std::string>& values) {
  DataSet data;
  testing::AddValues(data, {"X", "Numeric", 10}, values);
  const SingleFigures f = SingleDistributionFigures(data, 1);
  const Page page = SingleDistributionPage(f);
  const std::string p = SingleDistributionPicture(f);
  const json j = SingleDistributionReport(data, 1).figures;

  EXPECT_EQ(j["schema"], 1);
  EXPECT_EQ(j["analysis"], "single");
  EXPECT_EQ(j["variable"], "X");
  ExpectAt(page, j, "n", "###", 10, 11);
  for (std::size_t i = 0; i < std::size(kStretchNames); ++i)
    ExpectAt(page, j, std::string(kStretchNames[i]), p, 11 + static_cast<int>(i), 11);
  // These two use a picture picked from the figure itself. A null figure gives nothing to pick
  // from, so a picture ten characters wide stands in, and ExpectAt uses only its width for the
  // blanks.
  for (auto [name, row] : {std::pair{"variance", 20}, {"sum", 21}}) {
    const json& figure = j[name];
    ExpectAt(page, j, name, figure.is_null() ? "######^^^^" : SingleWidePicture(figure), row, 11);
  }
  if (j["classes"].is_null()) {
    EXPECT_EQ(j["classes_blank"], "range beyond double range");
    // Without classes the histogram area must be blank in all ten rows, from column 30 to column
    // 80 (30 + 51 - 1).
    for (int row = 10; row <= 19; ++row)
      EXPECT_EQ(PageText(page, row, 30, 51), std::string(51, ' '));
  } else {
    // ASSERT, since the loop reads indexes 0 to 9. Class i stands at row 9 + i, so the ten fill
    // rows 10 to 19.
    ASSERT_EQ(j["classes"].size(), 10U);
    for (int i = 1; i <= 10; ++i) {
      const json& c = j["classes"][static_cast<std::size_t>(i - 1)];
      ExpectAt(page, c, "z_midpoint", "####.###", 9 + i, 30);
      ExpectAt(page, c, "raw_midpoint", p, 9 + i, 39);
      ExpectAt(page, c, "count", "###", 9 + i, 51);
      // Padding the bar to 11 columns makes the comparison fail on stray characters after a short
      // bar as well.
      EXPECT_EQ(PageText(page, 9 + i, 56, 11), PaddedRight(c["bar"].get<std::string>(), 11));
    }
  }
  EXPECT_EQ(j["notes"], json(page.notes));
}

// The last case has the range 1E308 + 1E308 = 2E308, past the double limit of about 1.8E308. In
// the third the decimals add up to 0, but their binary forms are inexact, so a tiny remainder may
// be left as the sum.
TEST(SingleFiguresJson, EveryFigureIsThePagesTextInItsPicture) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
  } cases[] = {
      {"the worked example", {"5", "2", "9", "4", "7", "4", "5", "4"}},
      {"no spread: no z midpoints", {"5", "5", "5"}},
      {"a sum that is rounding noise", {"-0.0004", "0.0003", "-0.0001", "0.0002"}},
      {"values that need an exponent picture", {"9999999999", "-999999999", "5"}},
      {"a variance beyond double range", {"1E200", "3E200", "2E200"}},
      {"a range beyond double range: no histogram", {"1E308", "-1E308"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSingleFiguresOnThePage(c.values);
  }
}

// A deviation of 0 is a figure like any other; the z midpoints, which need a division by it, are
// the ones left null. In the large data set the variance overflows, as 1E200 squared is 1E400,
// while the sum of 6E200 still fits.
TEST(SingleFiguresJson, BlankFiguresSayWhy) {
  DataSet data;
  testing::AddValues(data, {"X", "Numeric", 6}, {"5", "5", "5"});
  json j = SingleDistributionReport(data, 1).figures;
  EXPECT_EQ(j["std_dev"], 0);
  EXPECT_TRUE(j["classes"][0]["z_midpoint"].is_null());
  EXPECT_EQ(j["classes"][0]["z_midpoint_blank"], "standard deviation is 0");
  EXPECT_EQ(j["notes"], json::array({"Standard deviation is 0: no z midpoints."}));

  DataSet large;
  testing::AddValues(large, {"X", "Numeric", 6}, {"1E200", "3E200", "2E200"});
  j = SingleDistributionReport(large, 1).figures;
  EXPECT_TRUE(j["variance"].is_null());
  EXPECT_EQ(j["variance_blank"], "beyond double range");
  EXPECT_DOUBLE_EQ(j["sum"].get<double>(), 6E200);
}

// Each case states the picture of t by hand, so the test also fixes which picture the page picks
// for it; the figures from mean to range use the one from PairedDistributionPicture.
struct PairedCase {
  const char* what;
  std::vector<Record> records;
  const char* tPicture;  // the picture the page writes t in
};

void ExpectPairedFiguresOnThePage(const StatTables& tables, const PairedCase& c) {
  DataSet data;
  testing::AddPairs(data, {"SCORE", "Numeric", 6}, {"SEX", "String", 3}, c.records);
  const PairedFigures f = PairedDistributionFigures(data, tables, 2, 1, "M", "F");
  const Page page = PairedDistributionPage(f);
  const std::string p = PairedDistributionPicture(f);
  const json j = PairedDistributionReport(data, tables, 2, 1, "M", "F").figures;

  EXPECT_EQ(j["schema"], 1);
  EXPECT_EQ(j["analysis"], "paired");
  EXPECT_EQ(j["dependent"], "SCORE");
  EXPECT_EQ(j["independent"], "SEX");
  if (j["t_ratio"].is_null()) {
    EXPECT_EQ(PageText(page, 8, 10, 7), std::string(7, ' '));
    EXPECT_TRUE(j["p_two_tail"].is_null());
  } else {
    // t is set against the right edge of seven columns: "##.###-" fills them, while "#^^^^-" is
    // six long and gets a blank in front.
    EXPECT_EQ(PageText(page, 8, 10, 7),
              JustifiedRight(FormatPicture(c.tPicture, j["t_ratio"].get<double>()), 7));
  }
  ExpectAt(page, j, "df", "###", 8, 27);
  const std::string twoTail = j["p_two_tail_text"];
  const std::string oneTail = j["p_one_tail_text"];
  // The 13 is the length of ", " and " (Two Tail)" together, 2 + 11. The one-tail text starts at
  // column 32, so that both texts line up after the comma.
  EXPECT_EQ(PageText(page, 8, 30, twoTail.size() + 13), ", " + twoTail + " (Two Tail)");
  EXPECT_EQ(PageText(page, 9, 32, oneTail.size() + 11), oneTail + " (One Tail)");

  ASSERT_EQ(j["groups"].size(), 2U);
  // Group x has the left columns and y the right; k indexes both arrays as well as the JSON
  // groups. The counts stand 12 columns after the midpoints, at 47 and 63.
  const int columns[] = {11, 22};
  const int histogramColumns[] = {35, 51};
  for (std::size_t k = 0; k < 2; ++k) {
    const json& g = j["groups"][k];
    SCOPED_TRACE(g["group"].get<std::string>());
    EXPECT_EQ(g["group"], k == 0 ? "x" : "y");
    const std::string value = g["value"];
    EXPECT_EQ(PageText(page, 11, columns[k], value.size()), value);
    ExpectAt(page, g, "n", "###", 13, columns[k]);
    for (std::size_t i = 0; i < std::size(kStretchNames); ++i)
      ExpectAt(page, g, std::string(kStretchNames[i]), p, 14 + static_cast<int>(i), columns[k]);
    if (g["classes"].is_null()) continue;
    ASSERT_EQ(g["classes"].size(), 10U);
    for (int i = 1; i <= 10; ++i) {
      const json& cl = g["classes"][static_cast<std::size_t>(i - 1)];
      ExpectAt(page, cl, "raw_midpoint", p, 12 + i, histogramColumns[k]);
      ExpectAt(page, cl, "count", "###", 12 + i, histogramColumns[k] + 12);
    }
  }
  // The merged lines share rows 13 to 22 with the histograms, ten characters each, from column 68
  // to 77.
  if (!j["merged_lines"].is_null()) {
    ASSERT_EQ(j["merged_lines"].size(), 10U);
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(PageText(page, 12 + i, 68, 10), j["merged_lines"][static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_EQ(j["notes"], json(page.notes));
}

// One record in each group leaves 1 + 1 - 2 = 0 degrees of freedom, and equal values within both
// groups give t a zero divisor, so t is blank in both cases but for different reasons.
TEST(PairedFiguresJson, EveryFigureIsThePagesTextInItsPicture) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const PairedCase cases[] = {
      {"the worked example",
       {{"1", "M"}, {"4", "F"}, {"2", "M"}, {"5", "F"}, {"3", "M"}, {"6", "F"}},
       "##.###-"},
      {"one record a group: no t, no d.f.", {{"3", "M"}, {"5", "F"}}, "##.###-"},
      {"no spread: no t", {{"3", "M"}, {"3", "M"}, {"5", "F"}, {"5", "F"}}, "##.###-"},
      {"t with an exponent", {{"10", "M"}, {"10.01", "M"}, {"20", "F"}, {"20.01", "F"}}, "#^^^^-"},
      {"a lowest value below the sample's picture",
       {{"-2.75", "M"}, {".25", "M"}, {"-1.25", "M"}, {"1", "F"}, {"2", "F"}, {"4", "F"}},
       "##.###-"},
      {"values whose squares leave double range",
       {{"1E200", "M"}, {"2E200", "M"}, {"5E200", "F"}, {"6E200", "F"}},
       "##.###-"},
      {"a range beyond double range: no histograms",
       {{"1E308", "M"}, {"-1E308", "M"}, {"5", "F"}, {"6", "F"}},
       "##.###-"},
  };
  for (const PairedCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectPairedFiguresOnThePage(tables, c);
  }
}

TEST(PairedFiguresJson, ExactProbabilityOfT) {
  // By hand, from the closed forms of Student's t: for 1 d.f. P(|T| > t) = 1 - (2 / pi) atan(t),
  // for 2 d.f. P(|T| > t) = 1 - t / sqrt(t^2 + 2).
  //   1, 3 against 5: S 2 and 0, V = 2 * (3 / 2) / 1 = 3, t = -3 / sqrt(3) = -sqrt(3), and
  //     atan(sqrt(3)) = pi / 3, so p = 1 / 3.
  //   1, 3 against 5, 7: V = 4 * 1 / 2 = 2, t = -4 / sqrt(2) = -2 sqrt(2), p = 1 - 2 / sqrt(5).
  //   1E200, 2E200 against 5E200, 6E200: t = -4 / sqrt(0.5) = -4 sqrt(2), p = 1 - 4 / sqrt(17),
  //     which lies in the page's bracket "0.050 > p > 0.020".
  struct Case {
    std::vector<Record> records;
    int df;
    double t;
    double twoTail;
  } cases[] = {
      {{{"1", "M"}, {"3", "M"}, {"5", "F"}}, 1, -std::sqrt(3.0), 1.0 / 3.0},
      {{{"1", "M"}, {"3", "M"}, {"5", "F"}, {"7", "F"}},
       2,
       -2 * std::sqrt(2.0),
       1 - 2 / std::sqrt(5.0)},
      {{{"1E200", "M"}, {"2E200", "M"}, {"5E200", "F"}, {"6E200", "F"}},
       2,
       -4 * std::sqrt(2.0),
       1 - 4 / std::sqrt(17.0)},
  };
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.df);
    DataSet data;
    testing::AddPairs(data, {"SCORE", "Numeric", 6}, {"SEX", "String", 3}, c.records);
    const json j = PairedDistributionReport(data, tables, 2, 1, "M", "F").figures;
    EXPECT_EQ(j["df"], c.df);
    // The sign of t follows x minus y: for 1, 3 against 5 it is 2 - 5 = -3, over sqrt(3). The
    // one-tail value is half the two-tail one, in that case 1 / 6.
    EXPECT_NEAR(j["t_ratio"].get<double>(), c.t, 1e-12);
    EXPECT_NEAR(j["p_two_tail"].get<double>(), c.twoTail, 1e-12);
    EXPECT_NEAR(j["p_one_tail"].get<double>(), c.twoTail / 2, 1e-12);
  }
}

TEST(PairedFiguresJson, BlankTSaysWhy) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  struct Case {
    std::vector<Record> records;
    const char* tBlank;
    // Says whether df is expected as a figure. With one record a group it would be 0 and is null;
    // with two a group it is 2 and stays, although t is blank.
    bool df;
  } cases[] = {
      {{{"3", "M"}, {"5", "F"}}, "one record in each group", false},
      {{{"3", "M"}, {"3", "M"}, {"5", "F"}, {"5", "F"}}, "no spread within either group", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tBlank);
    DataSet data;
    testing::AddPairs(data, {"SCORE", "Numeric", 6}, {"SEX", "String", 3}, c.records);
    const json j = PairedDistributionReport(data, tables, 2, 1, "M", "F").figures;
    EXPECT_TRUE(j["t_ratio"].is_null());
    EXPECT_EQ(j["t_ratio_blank"], c.tBlank);
    EXPECT_TRUE(j["p_two_tail"].is_null());
    EXPECT_EQ(j["p_two_tail_blank"], c.tBlank);
    EXPECT_EQ(j["p_two_tail_text"], "");
    EXPECT_EQ(j["df"].is_null(), !c.df);
  }
}

}  // namespace
}  // namespace tabulor
