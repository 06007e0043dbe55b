// Files that R writes, through the import and the reports, against R's own figures. The files
// and the R commands that made them, and those that print the figures below, are in
// tests/fixtures/r (README.md, reference_figures.R).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "anova/analysis_of_variance.hpp"
#include "correlation/correlation_reports.hpp"
#include "distribution/distribution_reports.hpp"
#include "records/csv_import.hpp"
#include "records/field_access.hpp"
#include "support/shipped_tables.hpp"
#include "text/printout.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using nlohmann::json;

// Reads the bytes as they stand: binary mode keeps the line ends R wrote, which the import must
// cope with itself. The path starts at the source directory, so the working directory of the test
// run does not matter. A file that cannot be opened fails the test by name, and an empty string
// goes on to the caller.
std::string Fixture(const std::string& name) {
  std::ifstream in(TABULOR_SOURCE_DIR "/tests/fixtures/r/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// EXPECT and not ASSERT, because gtest's ASSERT works only in functions that return void. A
// refused import is therefore reported with its reason and still returned, and the caller's next
// checks run on whatever it holds.
CsvImport Imported(const std::string& name, const CsvImportOptions& options = {}) {
  CsvImport result = ImportCsv(Fixture(name), options);
  EXPECT_EQ(result.outcome, CsvImport::Outcome::kImported) << result.refusal;
  return result;
}

// Variables are numbered from 1, so 0 can stand for a name that is not in the data set. The name
// must be the one the data set holds, not the header in the file: the iris columns are looked up
// as Sepal.Leng and Petal.Widt, ten characters long.
std::int16_t Variable(const DataSet& data, const char* name) {
  const std::int16_t v = FindVariable(data, name);
  EXPECT_NE(v, 0) << name;
  return v;
}

// R prints 15 significant digits; sums taken in another order differ in the last few.
constexpr double kRDigits = 1e-11;
// A t ratio takes a root or a quotient in single precision, as the program always has.
constexpr double kSinglePrecision = 1e-7;

// The tolerance is relative for figures above 1 in size and absolute below, so an r near 0 is not
// held to an impossibly small difference. With kRDigits, 29437.896 may differ by about 3e-7 and
// 0.698 by 1e-11. A figure that is not a number ends only this helper; the test goes on to its
// next figure.
void ExpectR(const json& figure, double r, double relative = kRDigits) {
  ASSERT_TRUE(figure.is_number()) << figure;
  EXPECT_NEAR(figure.get<double>(), r, relative * std::max(1.0, std::fabs(r)));
}

// Looks in the bytes meant for the printer, so it checks the rounded text a reader sees, apart
// from the full figures in the result. It finds the text anywhere, whatever the row or column.
bool PrintedHas(const ReportResult& result, const std::string& text) {
  return PrinterBytes(result.printout).find(text) != std::string::npos;
}

// gtest builds a new object for each test, so each one imports the file afresh and none sees
// another's data. The import runs while the members are initialised, before SetUp loads the
// tables.
class Airquality : public ::testing::Test {
 protected:
  // A fatal failure inside the loader returns only from the loader; the wrapper passes it on, and
  // gtest then skips the test body.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables)); }
  const CsvImport imported = Imported("aq.csv");
  // Refers into imported, so it has to be declared after it.
  const DataSet& data = imported.data;
  StatTables tables;
};

TEST_F(Airquality, ImportsNAAsMissingAndEveryColumnAsNumeric) {
  ASSERT_EQ(data.RecordCount, 153);
  for (std::int16_t v = 1; v <= data.VariableCount; ++v)
    EXPECT_EQ(data.VarType[v], "Numeric") << data.VarName[v];
  ASSERT_EQ(imported.missing.size(), 2u);
  EXPECT_EQ(imported.missing[0].variable, "Ozone");
  EXPECT_EQ(imported.missing[0].count, 37);
  EXPECT_EQ(imported.missing[1].variable, "Solar.R");
  EXPECT_EQ(imported.missing[1].count, 7);
  // Line 6 of the file is the fifth record: NA,NA,14.3,56,5,5.
  EXPECT_EQ(RemoveBlanks(FieldText(data, Variable(data, "Ozone"), 5)), "");
  EXPECT_EQ(RemoveBlanks(FieldText(data, Variable(data, "Solar.R"), 5)), "");
  // The same record keeps its Wind: NA blanks its own field and does not drop the record.
  EXPECT_EQ(RemoveBlanks(FieldText(data, Variable(data, "Wind"), 5)), "14.3");
}

// 153 records less 37 without Ozone leave 116. Five months give 4 degrees of freedom between and
// 116 - 5 = 111 within, so F is (29437.896 / 4) / (95705.164 / 111) = 8.5356.
TEST_F(Airquality, OzoneByMonthIsRsAnalysisOfVariance) {
  const ReportResult result = AnalysisOfVarianceReport(data, tables, Variable(data, "Month"),
                                                       Variable(data, "Ozone"), false);
  ASSERT_EQ(result.refusal, "");
  ExpectR(result.figures["f"], 8.53560658861385);
  ExpectR(result.figures["ss_between"], 29437.8964780431);
  ExpectR(result.figures["ss_within"], 95705.1638667846);
  EXPECT_EQ(result.figures["df_between"], 4);
  EXPECT_EQ(result.figures["df_within"], 111);
  EXPECT_EQ(result.figures["n"], 116);
  EXPECT_TRUE(PrintedHas(result, "8.5356"));
  EXPECT_EQ(result.notes, std::vector<std::string>{
                              "Note -- 37 Ozone fields are blank or not a number; left out."});
}

// Pairwise complete means that a record is left out only of the pairs for which it lacks a value,
// so n changes from pair to pair.
TEST_F(Airquality, CorrelationsArePairwiseCompleteAsInR) {
  const ReportResult detail = CorrelationDetailReport(data, tables, Variable(data, "Temp"),
                                                      Variable(data, "Ozone"), "Pearson", {});
  ASSERT_EQ(detail.refusal, "");
  ExpectR(detail.figures["r"], 0.698360342150932);
  ExpectR(detail.figures["slope"], 2.42870330487003);
  ExpectR(detail.figures["intercept"], -146.995490973198);
  ExpectR(detail.figures["t_ratio"], 10.41772418098749, kSinglePrecision);
  EXPECT_EQ(detail.figures["n"], 116);
  EXPECT_EQ(detail.figures["df"], 114);
  EXPECT_TRUE(PrintedHas(detail, "0.698360"));

  const ReportResult solar = CorrelationDetailReport(data, tables, Variable(data, "Solar.R"),
                                                     Variable(data, "Ozone"), "Pearson", {});
  ExpectR(solar.figures["r"], 0.348341692993603);
  // 153 - 37 - 7 would be 109; two records lack both values and must be taken off only once, which
  // gives 111.
  EXPECT_EQ(solar.figures["n"], 111);

  // Each pair of the list over its own records.
  const ReportResult list = CorrelationOneToAllReport(data, Variable(data, "Ozone"), "Pearson");
  // The order is part of the check: the entries run by the size of r without its sign, so Wind at
  // -0.60 comes before Solar.R at 0.35. Ozone is not paired with itself.
  const struct {
    const char* y;
    double r;
    int n;
  } expected[] = {{"Temp", 0.698360342150932, 116},
                  {"Wind", -0.60154652988895, 116},
                  {"Solar.R", 0.348341692993603, 111},
                  {"Month", 0.164519314380413, 116},
                  {"Day", -0.013225646554047, 116}};
  ASSERT_EQ(list.figures["entries"].size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(expected[k].y);
    const json& entry = list.figures["entries"][k];
    EXPECT_EQ(entry["y"], expected[k].y);
    ExpectR(entry["r"], expected[k].r);
    EXPECT_EQ(entry["n"], expected[k].n);
  }
  const ReportResult all = CorrelationAllToAllReport(data, "Pearson");
  // Without this flag the test would pass unchecked if the pair were absent or listed with x and y
  // exchanged.
  bool found = false;
  for (const json& entry : all.figures["entries"]) {
    if (entry["x"] == "Solar.R" && entry["y"] == "Wind") {
      ExpectR(entry["r"], -0.0567916657698467);
      EXPECT_EQ(entry["n"], 146);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

// The figures hang together: 4887 / 116 is the mean, the variance is the square of the standard
// deviation, and 116 used plus 37 left out make the 153 records. With an even n the median lies
// midway between the two middle values, hence 31.5.
TEST_F(Airquality, OzoneDescriptivesAreRs) {
  const ReportResult ozone = SingleDistributionReport(data, Variable(data, "Ozone"));
  ASSERT_EQ(ozone.refusal, "");
  EXPECT_EQ(ozone.figures["n"], 116);
  ExpectR(ozone.figures["mean"], 42.1293103448276);
  ExpectR(ozone.figures["median"], 31.5);
  ExpectR(ozone.figures["highest"], 168);
  ExpectR(ozone.figures["lowest"], 1);
  ExpectR(ozone.figures["std_dev"], 32.987884514434);
  ExpectR(ozone.figures["variance"], 1088.20052473763);
  ExpectR(ozone.figures["sum"], 4887);
  EXPECT_EQ(ozone.figures["left_out"], 37);

  const ReportResult solar = SingleDistributionReport(data, Variable(data, "Solar.R"));
  EXPECT_EQ(solar.figures["n"], 146);
  ExpectR(solar.figures["mean"], 185.931506849315);
  ExpectR(solar.figures["median"], 205);
  ExpectR(solar.figures["std_dev"], 90.0584222283817);
}

// The groups are given as text, as Month holds them. The sign depends on their order: t is
// negative because May, the first, has the lower mean. The pooled test has n1 + n2 - 2 degrees of
// freedom, so 50 means 52 Ozone values in the two months.
TEST_F(Airquality, MayAgainstAugustIsRsPooledT) {
  const ReportResult result = PairedDistributionReport(data, tables, Variable(data, "Month"),
                                                       Variable(data, "Ozone"), "5", "8");
  ASSERT_EQ(result.refusal, "");
  ExpectR(result.figures["t_ratio"], -4.07487966221076, kSinglePrecision);
  EXPECT_EQ(result.figures["df"], 50);
}

// The decimalComma option stays false, yet four columns are listed in the result's decimalComma
// and Sepal.Leng comes out Numeric: the import recognises the commas by itself. Only the semicolon
// has to be named.
TEST(Iris, ADecimalCommaFileIsReadAsRReadsIt) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const CsvImport imported =
      Imported("iris2.csv", {.delimiter = ';', .columns = {}, .decimalComma = false});
  const DataSet& data = imported.data;
  ASSERT_EQ(data.RecordCount, 150);
  EXPECT_EQ(imported.decimalComma.size(), 4u);
  const std::int16_t sepal = Variable(data, "Sepal.Leng");
  EXPECT_EQ(data.VarType[sepal], "Numeric");
  const ReportResult single = SingleDistributionReport(data, sepal);
  ExpectR(single.figures["mean"], 5.84333333333333);
  ExpectR(single.figures["std_dev"], 0.828066127977863);
  ExpectR(single.figures["median"], 5.8);

  // Species is text, which will do for the groups; only the dependent variable has to be a number.
  // Three species in 150 records give 3 - 1 = 2 and 150 - 3 = 147 degrees of freedom.
  const ReportResult anova =
      AnalysisOfVarianceReport(data, tables, Variable(data, "Species"), sepal, false);
  ExpectR(anova.figures["f"], 119.264502184505);
  EXPECT_EQ(anova.figures["df_between"], 2);
  EXPECT_EQ(anova.figures["df_within"], 147);

  const ReportResult r = CorrelationDetailReport(data, tables, Variable(data, "Petal.Leng"),
                                                 Variable(data, "Petal.Widt"), "Pearson", {});
  ExpectR(r.figures["r"], 0.962865431402796);
}

}  // namespace
}  // namespace tabulor
