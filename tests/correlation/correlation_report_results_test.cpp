// The command entries of the three reports: what they print against the interactive Print, their
// refusals, and their JSON figures against the pages.
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_detail_page.hpp"
#include "correlation/correlation_list_building.hpp"
#include "correlation/correlation_list_pages.hpp"
#include "correlation/correlation_reports.hpp"
#include "correlation_fixtures.hpp"
#include "platform/key_notation.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using nlohmann::json;
using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;

// A user at the interactive report: plays the keys of a script in which "{print}" stands for
// the Return that chooses Print, and before each such Return reads row 3 as the report command
// collects it (a note said again at once kept once).
class PrintingUser {
 public:
  // Cuts the script at each mark and queues the keys between the marks with a false flag and the
  // Return of the mark itself with a true one. "<right>{print}<esc>" becomes right (false), Return
  // (true), escape (false).
  explicit PrintingUser(std::string_view script) {
    for (;;) {
      const std::size_t mark = script.find("{print}");
      // When no mark is left, `mark` is npos and this takes the whole rest, so the keys after the
      // last mark are queued before the loop ends.
      for (const std::string& key : ParseKeys(script.substr(0, mark)))
        keys_.emplace_back(key, false);
      // Leaving has to come before the push below, or a script would end with one Return too many.
      if (mark == std::string_view::npos) break;
      keys_.emplace_back("\r", true);
      // 7 is the length of "{print}", so the next search starts just behind the mark.
      script.remove_prefix(mark + 7);
    }
  }

  // Hands over one key for each call and nullopt once the script is used up. Row 3 is read before
  // the key is returned, while the screen is still the one the user looks at when choosing Print.
  std::optional<std::string> Next(const Screen& screen) {
    if (keys_.empty()) return std::nullopt;
    auto [key, print] = keys_.front();
    keys_.pop_front();
    if (print) {
      const std::string row = testing::RowTrimmed(screen, 3);
      // The comparison is with the last note kept and no earlier one: a, a, b, a gives a, b, a. An
      // empty row adds nothing and does not part two equal notes, so a, empty, a gives a single a.
      if (!row.empty() && (notes.empty() || notes.back() != row)) notes.push_back(row);
    }
    return key;
  }

  // Lets a test see whether the whole script was played; keys left over mean the report closed
  // earlier than the script expected.
  std::size_t KeysLeft() const { return keys_.size(); }
  std::vector<std::string> notes;

 private:
  // The key to send, and whether it is the Return that chooses Print.
  std::deque<std::pair<std::string, bool>> keys_;
};

// A (10 20 30), B (300 200 100), C (1.5 9 4): r(A,B) = -1, r(A,C) = 0.5, r(B,C) = -0.5 under
// either formula (the screen tests derive them).
DataSet ThreeValuePairs() {
  DataSet data;
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "Numeric", 3);
  AddVariable(data, "C", "Numeric", 3);
  AddRecord(data, {"10", "300", "1.5"});
  AddRecord(data, {"20", "200", "9"});
  AddRecord(data, {"30", "100", "4"});
  return data;
}

// 37 numeric variables of width 1 over 30 records of scattered digits: 666 pairs, of which the
// list keeps the strongest 200.
DataSet ThirtySevenVariables() {
  DataSet data;
  // The names are the 37 characters from '1' to 'U' (48 + 37 = 85), punctuation among them, so
  // they are distinct and one character long.
  for (int v = 1; v <= 37; ++v)
    AddVariable(data, std::string(1, static_cast<char>('0' + v)), "Numeric", 1);
  // A fixed seed and unsigned arithmetic, which wraps without undefined behaviour, give the same
  // records on every run.
  unsigned seed = 31;
  for (int r = 1; r <= 30; ++r) {
    std::vector<std::string> fields;
    for (int v = 1; v <= 37; ++v) {
      seed = seed * 1103515245u + 12345u;
      // The digit comes from the upper half of the seed, because the low bits of such a generator
      // repeat after short periods.
      fields.push_back(std::to_string((seed >> 16) % 10));
    }
    AddRecord(data, fields);
  }
  return data;
}

// X = 1E-100 2E-100 3E-100 against Y (1 3 2), r = 0.5 with the slope 5E99, too wide for its
// columns; FLAT has no r.
DataSet SteepLine() {
  // The slope by hand: in units of 1E-100 the deviations of X are -1 0 1 and those of Y are -1 1
  // 0, so the products sum to 1 and the squares of X to 2. 1 / 2 divided by 1E-100 is 5E99.
  DataSet data;
  AddVariable(data, "X", "Numeric", 6);
  AddVariable(data, "Y", "Numeric", 3);
  AddVariable(data, "FLAT", "Numeric", 4);
  AddRecord(data, {"1E-100", "1", "5"});
  AddRecord(data, {"2E-100", "3", "5"});
  AddRecord(data, {"3E-100", "2", "5"});
  return data;
}

DataSet Anscombe() {
  return testing::PairData(testing::kAnscombeX, testing::kAnscombeY, "X1", "Y1");
}

DataSet ClassHeightAndWeight() {
  return testing::PairData(testing::kClassHeight, testing::kClassWeight, "HEIGHT", "WEIGHT");
}

// Runs each case twice on the same data: once through the interactive report, driven by a key
// script, and once through the command entry. The bytes that reached the printer and the notes
// read off the screen are the expected values for the entry's printout and notes.
TEST(CorrelationReportResults, PrintoutAndNotesAreWhatTheInteractivePrintGives) {
  using Interactive = std::function<void(HeadlessProgram&)>;
  using Entry = std::function<ReportResult(const DataSet&, const StatTables&)>;
  struct Case {
    const char* name;
    DataSet data;
    // The script must fit the menu of the report it drives: two rights lead from Menu over Predict
    // to Print in the detail report, one right leads to Print in the lists. After a print from the
    // detail menu, a left goes back to Predict for the next value.
    std::string keys;
    Interactive interactive;
    Entry entry;
  };
  // The helpers from here on return closures that keep `method` as a view, which stays valid
  // because the cases pass string literals. The 1 and 2 are the numbers of the X and Y variables,
  // counted from 1.
  auto detail = [](std::string_view method) {
    return [method](HeadlessProgram& hp) {
      CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                        method);
    };
  };
  // The predictions are captured by value, since the closure is called long after this helper's
  // parameter is gone. They must be the values the case's key script types, in the same order.
  auto detailEntry = [](std::string_view method, std::vector<std::string> predictions) {
    return [method, predictions](const DataSet& data, const StatTables& tables) {
      return CorrelationDetailReport(data, tables, 1, 2, method, predictions);
    };
  };
  auto oneToAll = [](std::string_view method) {
    return [method](HeadlessProgram& hp) {
      CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, method);
    };
  };
  // The list reports take no tables; the unnamed parameter gives them the signature they share
  // with the detail entry.
  auto oneToAllEntry = [](std::string_view method) {
    return [method](const DataSet& data, const StatTables&) {
      return CorrelationOneToAllReport(data, 1, method);
    };
  };
  auto allToAll = [](std::string_view method) {
    return [method](HeadlessProgram& hp) {
      CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, method);
    };
  };
  auto allToAllEntry = [](std::string_view method) {
    return [method](const DataSet& data, const StatTables&) {
      return CorrelationAllToAllReport(data, method);
    };
  };
  // The detail menu is "Menu Predict Print", the lists' "Menu Print"; each bar reopens on the
  // item last chosen.
  const Case cases[] = {
      {"detail", Anscombe(), "<right><right>{print}<esc>", detail("Pearson"),
       detailEntry("Pearson", {})},
      {"detail with two predictions, Spearman", ClassHeightAndWeight(),
       "<right><ret>170<ret><esc><right>{print}<left><ret>-4.5<ret><esc><right>{print}<esc>",
       detail("Spearman"), detailEntry("Spearman", {"170", "-4.5"})},
      // The first prediction is too wide for its place, the second fits: the note goes again.
      {"a prediction too wide, then one that fits",
       testing::PairData({"1", "2", "3"}, {"1E9", "3E9", "2E9"}),
       "<right><ret>9999999999<ret><esc><right>{print}<left><ret>2<ret><esc><right>{print}<esc>",
       detail("Pearson"), detailEntry("Pearson", {"9999999999", "2"})},
      {"detail with two notes", testing::PairData({"1E-100", "2E-100"}, {"1", "3"}),
       "<right><right>{print}<esc>", detail("Pearson"), detailEntry("Pearson", {})},
      {"detail without a line, printed", testing::PairData({"1", "2", "3"}, {"7", "7", "7"}),
       "<right><right>{print}<esc>", detail("Pearson"), detailEntry("Pearson", {})},
      {"one-to-all", testing::OneToAllData(), "<right>{print}<esc>", oneToAll("Pearson"),
       oneToAllEntry("Pearson")},
      {"one-to-all, Spearman, line too wide", SteepLine(), "<right>{print}<esc>",
       oneToAll("Spearman"), oneToAllEntry("Spearman")},
      {"all-to-all", ThreeValuePairs(), "<right>{print}<esc>", allToAll("Pearson"),
       allToAllEntry("Pearson")},
      {"all-to-all of 666 pairs, Spearman", ThirtySevenVariables(), "<pgdn><right>{print}<esc>",
       allToAll("Spearman"), allToAllEntry("Spearman")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program for each case keeps printed output, the menu position and session state of
    // one case out of the next.
    HeadlessProgram hp;
    // The detail report needs the tables on both sides; the entry below is given this same object,
    // so a difference cannot come from the tables.
    testing::LoadShippedTables(hp.program.tables);
    hp.data() = c.data;
    PrintingUser user(c.keys);
    // The user is captured by reference, so the keys consumed and the notes gathered during the
    // run can be examined after it.
    hp.terminal.SetKeySource([&user](const Screen& screen) { return user.Next(screen); });
    c.interactive(hp);
    // A report that ended before the script did would leave keys here, and its printout would not
    // be that of the whole script.
    EXPECT_EQ(user.KeysLeft(), 0u);
    const std::string printed = hp.printer.Printed();
    // Without this, an interactive run that printed nothing would agree with an entry that printed
    // nothing. Being an ASSERT, it ends the test and skips the cases that follow.
    ASSERT_FALSE(printed.empty());

    const ReportResult result = c.entry(c.data, hp.program.tables);
    EXPECT_EQ(result.refusal, "");
    // The entry returns a printout and not a byte stream, so it is turned into printer bytes
    // before the two are compared.
    EXPECT_EQ(PrinterBytes(result.printout), printed);
    EXPECT_EQ(result.notes, user.notes);
  }
}

// Drives the three entries with too little data and checks that the refusal comes back in the
// result as text. An empty expected refusal means the report has to go through.
TEST(CorrelationReportResults, RefusalsAreValues) {
  struct Case {
    const char* name;
    std::function<ReportResult(const DataSet&, const StatTables&)> entry;
    DataSet data;
    std::string refusal;
  };
  // Two variables without a record, as opposed to `one`, which has a single record, and `flat`,
  // whose Y never changes.
  const DataSet none = testing::PairData({}, {});
  const DataSet one = testing::PairData({"1"}, {"2"});
  const DataSet flat = testing::PairData({"1", "2", "3"}, {"7", "7", "7"});
  auto detail = [](std::vector<std::string> predictions) {
    return [predictions](const DataSet& data, const StatTables& tables) {
      return CorrelationDetailReport(data, tables, 1, 2, "Pearson", predictions);
    };
  };
  auto oneToAll = [](const DataSet& data, const StatTables&) {
    return CorrelationOneToAllReport(data, 1, "Pearson");
  };
  auto allToAll = [](const DataSet& data, const StatTables&) {
    return CorrelationAllToAllReport(data, "Spearman");
  };
  // The detail case with one record also asks for a prediction, so it fixes the order of the
  // checks: the number of records is refused before the lack of a line is. The two flat cases
  // differ in nothing but the prediction, which shows that the prediction alone causes that
  // refusal.
  const Case cases[] = {
      {"detail, no records", detail({}), none, "There are no records to analyze."},
      {"detail, one record", detail({"1"}), one, "A correlation needs at least two records."},
      {"one-to-all, no records", oneToAll, none, "There are no records to analyze."},
      {"one-to-all, one record", oneToAll, one, "A correlation needs at least two records."},
      {"all-to-all, no records", allToAll, none, "There are no records to analyze."},
      {"all-to-all, one record", allToAll, one, "A correlation needs at least two records."},
      // Y holds one value: the report prints, but Predict has no line to predict from.
      {"a prediction without a line", detail({"1"}), flat,
       "Without a regression line Y cannot be predicted."},
      {"no prediction without a line", detail({}), flat, ""},
  };
  // No shipped tables are loaded: the refusals, and the flat case that has no r to test, are
  // expected to come out without them.
  const StatTables tables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportResult result = c.entry(c.data, tables);
    EXPECT_EQ(result.refusal, c.refusal);
    // Refusal and printout exclude each other: a refused report has an empty printout, and one
    // that is not refused has something in it.
    EXPECT_EQ(result.printout.empty(), !c.refusal.empty());
  }
}

// The text of a figure as the page shows it at (row, col): the value in its picture, or, where
// the page left the place blank, nothing but blanks there, a picture the value overflows, and
// the word on width in the notes. A null figure is blank at its place.
void ExpectFigureAsOnPage(const json& object, const std::string& key, const Page& page, int row,
                          int col, std::string_view picture) {
  SCOPED_TRACE(key);
  // An ASSERT in this helper returns from the helper alone; the calling test goes on with its next
  // figure.
  ASSERT_TRUE(object.contains(key));
  const std::string& line = page.Row(row);
  // Page columns count from 1, string positions from 0.
  const auto start = static_cast<std::size_t>(col - 1);
  // A null needs two things beside it: a member named after the key with "_blank" added, and
  // blanks over the full width of the picture on the page.
  if (object[key].is_null()) {
    EXPECT_TRUE(object.contains(key + "_blank"));
    EXPECT_EQ(line.substr(start, picture.size()), std::string(picture.size(), ' '));
    return;
  }
  const std::string text = FormatPicture(picture, object[key].get<double>());
  // The usual case ends here. What follows is for a figure that the JSON holds but the page does
  // not show.
  if (line.substr(start, text.size()) == text) return;
  EXPECT_EQ(line.substr(start, picture.size()), std::string(picture.size(), ' '));
  // A blank place is accepted only if the formatted text is longer than its picture; a figure that
  // would have fitted and is missing from the page fails here.
  EXPECT_GT(text.size(), picture.size()) << text;
  // The lists put the word after a semicolon, in lower case.
  ASSERT_FALSE(page.notes.empty());
  // Upper case on both sides lets one search serve the detail page and the lists. It looks in the
  // first note alone, so the word on width has to stand there.
  EXPECT_NE(UpperCase(page.notes.front()).find("TOO-WIDE FIGURES ARE BLANK."), std::string::npos);
}

// 18 characters: ten digits, the point, six decimals and a place for a trailing minus. `kBound`
// has four decimals and so 16 characters. Both must match the pictures of the page, because their
// lengths also say how many blanks an empty place has.
constexpr std::string_view kValue = "##########.######-";
constexpr std::string_view kBound = "##########.####-";

// Gets the figures by two ways, as JSON from the report and as a page laid out from
// `CorrelationDetailFiguresOf`, and compares them place by place. The row and column numbers below
// are those of the page layout and have to change with it.
TEST(CorrelationReportResults, DetailFiguresAreThoseOfThePage) {
  struct Case {
    const char* name;
    DataSet data;
    std::string_view method;
    std::vector<std::string> predictions;
  };
  // Two cases exceed the ten digits of the pictures. The slope of the two records is 2 / 1E-100 =
  // 2E100. The wide prediction has slope 5E8 and intercept 1E9, so x = 9999999999 gives a Y of
  // about 5E18, while x itself just fits.
  const Case cases[] = {
      {"Anscombe", Anscombe(), "Pearson", {"9", "-250"}},
      {"CLASS, Spearman", ClassHeightAndWeight(), "Spearman", {"170", "-4.5"}},
      {"x holds one value",
       testing::PairData({"0.1", "0.1", "0.1"}, {"1", "2", "3"}),
       "Pearson",
       {}},
      {"two records, slope too wide",
       testing::PairData({"1E-100", "2E-100"}, {"1", "3"}),
       "Pearson",
       {"1"}},
      {"perfect fit", testing::PairData({"1", "2", "3"}, {"2", "4", "6"}), "Pearson", {"4"}},
      {"wide prediction",
       testing::PairData({"1", "2", "3"}, {"1E9", "3E9", "2E9"}),
       "Pearson",
       {"9999999999"}},
  };
  StatTables tables;
  testing::LoadShippedTables(tables);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportResult result =
        CorrelationDetailReport(c.data, tables, 1, 2, c.method, c.predictions);
    ASSERT_EQ(result.refusal, "");
    const json& f = result.figures;
    EXPECT_EQ(f["schema"], 1);
    EXPECT_EQ(f["analysis"], "correlation");
    EXPECT_EQ(f["method"], c.method);
    EXPECT_EQ(f["notes"], json(result.notes));
    const CorrelationDetailFigures figures =
        CorrelationDetailFiguresOf(c.data, tables, 1, 2, c.method == "Pearson");
    // The page is laid out without a prediction here; each prediction gets a page of its own
    // further down.
    const Page page = CorrelationDetailPage(figures, std::nullopt);

    // Removing the blanks makes the comparison independent of how the names are padded on the
    // page.
    EXPECT_EQ(RemoveBlanks(page.Row(6)), "Independent(X):" + f["x"].get<std::string>() +
                                             "Dependent(Y):" + f["y"].get<std::string>());
    ExpectFigureAsOnPage(f, "r", page, 8, 12, kValue);
    ExpectFigureAsOnPage(f, "r_square", page, 9, 12, kValue);
    ExpectFigureAsOnPage(f, "std_err", page, 10, 12, kValue);
    // The seven leading blanks put the three digits in columns 19 to 21, under the last whole
    // digits of the figures that use `kValue` from column 12.
    ExpectFigureAsOnPage(f, "df", page, 11, 12, "       ###");
    ExpectFigureAsOnPage(f, "t_ratio", page, 12, 12, kValue);
    const std::string pText = f["p_text"];
    // The text of p has no picture, so it is compared as it stands, from column 13 (position 12).
    EXPECT_EQ(page.Row(13).substr(12, pText.size()), pText);
    ExpectFigureAsOnPage(f, "slope", page, 14, 12, kValue);
    ExpectFigureAsOnPage(f, "intercept", page, 15, 12, kValue);
    ExpectFigureAsOnPage(f, "max_y", page, 8, 33, kBound);
    ExpectFigureAsOnPage(f, "min_y", page, 14, 33, kBound);
    ExpectFigureAsOnPage(f, "min_x", page, 15, 40, kBound);
    ExpectFigureAsOnPage(f, "max_x", page, 15, 63, kBound);
    ASSERT_EQ(f["plot"]["rows"].size(), 6u);
    // The six plot rows stand in page rows 8 to 13, 17 characters wide from column 52 (position
    // 51).
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(page.Row(8 + k).substr(51, 17), f["plot"]["rows"][k]) << "plot row " << k;

    // Checked first because the loop below would pass without a single comparison if the
    // predictions were missing.
    ASSERT_EQ(f["predictions"].size(), c.predictions.size());
    for (const json& p : f["predictions"]) {
      // The prediction is worked out again from the x in the JSON, so that x must carry the value
      // that was typed as well as y and its bands.
      const Page predicted =
          CorrelationDetailPage(figures, PredictY(figures.detail, p["x"].get<double>()));
      ExpectFigureAsOnPage(p, "x", predicted, 17, 15, kBound);
      ExpectFigureAsOnPage(p, "y_prime", predicted, 17, 43, kBound);
      ASSERT_EQ(p["bands"].size(), 4u);
      // The four bands stand in page rows 20 to 23; their bounds and range start at columns 10, 27
      // and 44, which leaves one blank between pictures of 16.
      for (int k = 0; k < 4; ++k) {
        const json& band = p["bands"][static_cast<std::size_t>(k)];
        ExpectFigureAsOnPage(band, "lower", predicted, 20 + k, 10, kBound);
        ExpectFigureAsOnPage(band, "upper", predicted, 20 + k, 27, kBound);
        ExpectFigureAsOnPage(band, "range", predicted, 20 + k, 44, kBound);
      }
    }
  }
}

TEST(CorrelationReportResults, DetailFiguresByName) {
  StatTables tables;
  testing::LoadShippedTables(tables);
  // The figures are copied out, because the result they belong to is a temporary that ends with
  // this statement.
  const json f = CorrelationDetailReport(Anscombe(), tables, 1, 2, "Pearson", {"9"}).figures;
  // Anscombe (1973), set I: r 0.816, y = 3.00 + 0.500 x, 11 records.
  EXPECT_EQ(f["x"], "X1");
  EXPECT_EQ(f["y"], "Y1");
  EXPECT_EQ(f["n"], 11);
  EXPECT_EQ(f["df"], 9);
  // The reference values are rounded to three decimals, so the tolerance is half a unit of the
  // third; the intercept is given to two and gets 0.005.
  EXPECT_NEAR(f["r"].get<double>(), 0.816, 0.0005);
  EXPECT_NEAR(f["slope"].get<double>(), 0.500, 0.0005);
  EXPECT_NEAR(f["intercept"].get<double>(), 3.00, 0.005);
  // The trailing blank is part of the text.
  EXPECT_EQ(f["p_text"], "p < 0.01 ");
  EXPECT_EQ(f["min_x"], 4);
  EXPECT_EQ(f["max_y"], 10.84);
  // Every point counted once (none lies on a boundary): the counts add up to the 11 records.
  int points = 0;
  for (const json& band : f["plot"]["counts"]) {
    for (const json& count : band)
      points += count.get<int>();
  }
  EXPECT_EQ(points, 11);
  // The factors in single precision, widened: 2.57 is 2.5699999332428.
  const json& bands = f["predictions"][0]["bands"];
  EXPECT_EQ(bands[0]["confidence"], 99);
  EXPECT_EQ(bands[0]["factor"], static_cast<double>(2.57f));
  EXPECT_EQ(bands[3]["confidence"], 80);
  // The range is the full width of the band, the factor times the standard error on either side of
  // the predicted Y, hence the 2.
  EXPECT_NEAR(bands[0]["range"].get<double>(),
              2 * static_cast<double>(2.57f) * f["std_err"].get<double>(), 1e-12);

  // A blank figure is null with its reason beside it.
  const json flat = CorrelationDetailReport(testing::PairData({"1", "2", "3"}, {"5", "5", "5"}),
                                            tables, 1, 2, "Pearson", {})
                        .figures;
  EXPECT_TRUE(flat["r"].is_null());
  EXPECT_EQ(flat["r_blank"], "Y has the same value in every record: no r.");
  EXPECT_EQ(flat["slope_blank"], "Y has the same value in every record: no r.");
  EXPECT_EQ(flat["p_blank"], "Y has the same value in every record: no r.");
  // One note, although r, the slope and p each carry the same reason.
  EXPECT_EQ(flat["notes"], json({"Y has the same value in every record: no r."}));
  const json two = CorrelationDetailReport(testing::PairData({"1", "2"}, {"3", "5"}), tables, 1, 2,
                                           "Pearson", {})
                       .figures;
  EXPECT_EQ(two["r"], 1);
  EXPECT_EQ(two["df"], 0);
  // Two points lie on their line, so r is 1 and 2 - 2 = 0 degrees of freedom remain. An r of 1
  // would also make t infinite; the reason given must be the one about degrees of freedom.
  EXPECT_EQ(two["t_ratio_blank"], "Two records leave no degrees of freedom: no t test.");
  EXPECT_EQ(two["p_blank"], "Two records leave no degrees of freedom: no t test.");
}

// Checks the p figure against a value derived by hand, one from an independent high-precision
// library and the limit of a perfect fit.
TEST(CorrelationReportResults, ExactP) {
  StatTables tables;
  testing::LoadShippedTables(tables);
  // By hand: x = 1 2 3 against 1 3 2 gives r = 0.5 and t = 0.5 / sqrt(0.75) = 1 / sqrt(3) on
  // 1 d.f. Student's t with 1 d.f. is Cauchy's distribution, P(|T| >= t) = 1 - (2 / pi) atan(t),
  // and atan(1 / sqrt(3)) = pi / 6: p = 2/3.
  const json byHand = CorrelationDetailReport(testing::PairData({"1", "2", "3"}, {"1", "3", "2"}),
                                              tables, 1, 2, "Pearson", {})
                          .figures;
  EXPECT_NEAR(byHand["t_ratio"].get<double>(), 1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(byHand["p"].get<double>(), 2.0 / 3, 1e-14);
  // Tests the derivation above and not the program: 2 / pi times pi / 6 is 1/3, which leaves 2/3.
  EXPECT_NEAR(1 - 2 / std::numbers::pi * std::atan(1 / std::sqrt(3.0)), 2.0 / 3, 1e-15);

  // Anscombe's set I: t = 4.241455288892834 on 9 d.f. mpmath 1.3.0,
  // betainc(4.5, 0.5, 0, 9 / (9 + t^2), regularized=True) = 0.0021696288730787886.
  const json anscombe = CorrelationDetailReport(Anscombe(), tables, 1, 2, "Pearson", {}).figures;
  EXPECT_NEAR(anscombe["t_ratio"].get<double>(), 4.241455288892834, 1e-12);
  EXPECT_NEAR(anscombe["p"].get<double>(), 0.0021696288730787886, 1e-15);

  // A perfect fit: t is infinite and p is 0, as its text says.
  const json perfect = CorrelationDetailReport(testing::PairData({"1", "2", "3"}, {"2", "4", "6"}),
                                               tables, 1, 2, "Pearson", {})
                           .figures;
  // JSON has no number for infinity, so t is null with a reason, while p has a value and stays a
  // number.
  EXPECT_TRUE(perfect["t_ratio"].is_null());
  EXPECT_EQ(perfect["t_ratio_blank"], "r is exactly 1 or -1: the t ratio is infinite.");
  EXPECT_EQ(perfect["p"], 0);
  EXPECT_EQ(perfect["p_text"], "p = 0 (|r| = 1)");
}

// Entry j of a list (from 1) on the page that holds it: the page from top 10 * ((j - 1) / 10),
// row 10 + (j - 1) % 10.
struct ListPlace {
  Page page;
  int row;
};
ListPlace PlaceOf(const CorrelationListFigures& figures, std::size_t j, bool oneToAll) {
  // Whole-number division gives the page: entry 10 is on top 0 in row 19, entry 11 on top 10 in
  // row 10, entry 200 on top 190 in row 19.
  const auto top = static_cast<std::int16_t>(10 * ((j - 1) / 10));
  return {oneToAll ? OneToAllPage(figures, top) : AllToAllPage(figures, top),
          10 + static_cast<int>((j - 1) % 10)};
}

// Pads a name to the ten columns it has on the list pages, so that the blanks after a short name
// are compared too.
std::string ShortName(const json& name) {
  return PaddedRight(name.get<std::string>(), 10);
}

// Does for the lists what the detail test does for its page, with both list reports run on each
// data set. The entries are compared in list order, each on the page that holds it, so a wrong
// order fails as a wrong figure does.
TEST(CorrelationReportResults, ListFiguresAreThoseOfThePages) {
  struct Case {
    const char* name;
    DataSet data;
    std::string_view method;
  };
  const Case cases[] = {
      {"OneToAllData", testing::OneToAllData(), "Pearson"},
      {"steep line", SteepLine(), "Spearman"},
      {"666 pairs", ThirtySevenVariables(), "Pearson"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool pearson = c.method == "Pearson";
    {
      SCOPED_TRACE("one-to-all");
      const json f = CorrelationOneToAllReport(c.data, 1, c.method).figures;
      const CorrelationListFigures figures = OneToAllFiguresOf(c.data, 1, pearson);
      EXPECT_EQ(f["analysis"], "one_to_all");
      EXPECT_EQ(f["method"], c.method);
      EXPECT_EQ(f["n"], c.data.RecordCount);
      // `PairCount` counts the pairs found and `CorrCount` those kept in the list; for the 37
      // variables they are 666 and 200.
      EXPECT_EQ(f["pair_count"], figures.list.PairCount);
      ASSERT_EQ(f["entries"].size(), static_cast<std::size_t>(figures.list.CorrCount));
      EXPECT_EQ(RemoveBlanks(OneToAllPage(figures, 0).Row(6)),
                "1toAll:Independent(X):" + f["x"].get<std::string>());
      for (std::size_t j = 1; j <= f["entries"].size(); ++j) {
        SCOPED_TRACE(::testing::Message() << "entry " << j);
        const json& entry = f["entries"][j - 1];
        const ListPlace place = PlaceOf(figures, j, true);
        EXPECT_EQ(place.page.Row(place.row).substr(0, 10), ShortName(entry["y"]));
        // One digit before the point is enough, since r lies between -1 and 1.
        ExpectFigureAsOnPage(entry, "r", place.page, place.row, 15, "#.######-");
        ExpectFigureAsOnPage(entry, "slope", place.page, place.row, 26, kValue);
        ExpectFigureAsOnPage(entry, "intercept", place.page, place.row, 46, kValue);
      }
    }
    {
      SCOPED_TRACE("all-to-all");
      const json f = CorrelationAllToAllReport(c.data, c.method).figures;
      const CorrelationListFigures figures = AllToAllFiguresOf(c.data, pearson);
      EXPECT_EQ(f["analysis"], "all_to_all");
      EXPECT_EQ(f["pair_count"], figures.list.PairCount);
      ASSERT_EQ(f["entries"].size(), static_cast<std::size_t>(figures.list.CorrCount));
      for (std::size_t j = 1; j <= f["entries"].size(); ++j) {
        SCOPED_TRACE(::testing::Message() << "entry " << j);
        const json& entry = f["entries"][j - 1];
        const ListPlace place = PlaceOf(figures, j, false);
        EXPECT_EQ(place.page.Row(place.row).substr(0, 10), ShortName(entry["x"]));
        // Y starts at column 17 (position 16), after the ten columns of X and a gap of six.
        EXPECT_EQ(place.page.Row(place.row).substr(16, 10), ShortName(entry["y"]));
        ExpectFigureAsOnPage(entry, "r", place.page, place.row, 33, "#.######-");
      }
    }
  }
}

TEST(CorrelationReportResults, ListFiguresByName) {
  // OneToAllData: X against DOWN (r -1, y = 4 - x), HALF (r 0.5, y = 1 + 0.5 x) and FLAT (no r).
  const ReportResult one = CorrelationOneToAllReport(testing::OneToAllData(), 1, "Pearson");
  const json& f = one.figures;
  EXPECT_EQ(f["x"], "X");
  EXPECT_EQ(f["pair_count"], 3);
  const json& entries = f["entries"];
  ASSERT_EQ(entries.size(), 3u);
  // The order is by strength without regard to sign: -1 comes before 0.5, and the pair without an
  // r comes last.
  EXPECT_EQ(entries[0]["y"], "DOWN");
  EXPECT_EQ(entries[0]["r"], -1);
  EXPECT_EQ(entries[0]["intercept"], 4);
  EXPECT_EQ(entries[1]["y"], "HALF");
  EXPECT_EQ(entries[1]["slope"], 0.5);
  EXPECT_EQ(entries[2]["y"], "FLAT");
  EXPECT_TRUE(entries[2]["r"].is_null());
  EXPECT_EQ(entries[2]["r_blank"], "FLAT has the same value in every record: no r.");
  EXPECT_EQ(entries[2]["slope_blank"], "FLAT has the same value in every record: no r.");
  EXPECT_EQ(f["notes"],
            json({"1 pair has no r: a variable with a single value, or values too large."}));
  EXPECT_EQ(one.notes, f["notes"].get<std::vector<std::string>>());

  // The line of Y on X = 1E-100 2E-100 3E-100 has the slope 5E99: too wide for the page, but a
  // figure all the same.
  const json steep = CorrelationOneToAllReport(SteepLine(), 1, "Pearson").figures;
  // Dividing by the expected value makes the tolerance relative; an absolute one would mean
  // nothing at a size of 1E99.
  EXPECT_NEAR(steep["entries"][0]["slope"].get<double>() / 5e99, 1, 1e-14);

  const json all = CorrelationAllToAllReport(ThirtySevenVariables(), "Spearman").figures;
  EXPECT_EQ(all["method"], "Spearman");
  // 37 * 36 / 2 = 666 pairs.
  EXPECT_EQ(all["pair_count"], 666);
  EXPECT_EQ(all["entries"].size(), 200u);
  // With every variable paired with every other there is no single X for the whole report; each
  // entry names its own.
  EXPECT_FALSE(all.contains("x"));
  EXPECT_EQ(all["notes"], json({"Only the 200 strongest of 666 pairs are listed."}));
}

}  // namespace
}  // namespace tabulor
