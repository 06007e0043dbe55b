// The single report on a data set with certified values: NIST's Statistical Reference Datasets,
// univariate summary statistics, "Michelso" (A. A. Michelson's 1879 measurements of the speed of
// light, in thousands of km/s; 100 observations, lower difficulty). Certified by NIST:
//   sample mean               299.852400000000
//   sample standard deviation   0.0790105478190518
// The same 100 values are R's datasets::morley (Speed + 299000, in km/s), and R agrees to 14
// digits: Rscript -e 'x <- 299 + morley$Speed/1000; print(c(mean(x), sd(x)), digits=17)' gives
// 299.852399999999988722 and 0.079010547819050661.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "distribution/distribution_reports.hpp"
#include "distribution/page_text.hpp"
#include "distribution/single_figures.hpp"
#include "distribution/single_page.hpp"
#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

const std::vector<std::string> kMichelso = {
    "299.85", "299.74", "299.90", "300.07", "299.93", "299.85", "299.95", "299.98", "299.98",
    "299.88", "300.00", "299.98", "299.93", "299.65", "299.76", "299.81", "300.00", "300.00",
    "299.96", "299.96", "299.96", "299.94", "299.96", "299.94", "299.88", "299.80", "299.85",
    "299.88", "299.90", "299.84", "299.83", "299.79", "299.81", "299.88", "299.88", "299.83",
    "299.80", "299.79", "299.76", "299.80", "299.88", "299.88", "299.88", "299.86", "299.72",
    "299.72", "299.62", "299.86", "299.97", "299.95", "299.88", "299.91", "299.85", "299.87",
    "299.84", "299.84", "299.85", "299.84", "299.84", "299.84", "299.89", "299.81", "299.81",
    "299.82", "299.80", "299.77", "299.76", "299.74", "299.75", "299.76", "299.91", "299.92",
    "299.89", "299.86", "299.88", "299.72", "299.84", "299.85", "299.85", "299.78", "299.89",
    "299.84", "299.78", "299.81", "299.76", "299.81", "299.79", "299.81", "299.82", "299.85",
    "299.87", "299.87", "299.81", "299.74", "299.81", "299.94", "299.95", "299.80", "299.81",
    "299.87"};

constexpr double kCertifiedMean = 299.852400000000;
constexpr double kCertifiedStdDev = 0.0790105478190518;

// The number of correct significant digits of value, as NIST measures it (the log relative
// error).
double CorrectDigits(double value, double certified) {
  if (value == certified) return 17;
  return -std::log10(std::fabs(value - certified) / std::fabs(certified));
}

TEST(SingleDistributionReport, MeetsTheCertifiedValuesOfNistMichelso) {
  DataSet data;
  testing::AddValues(data, {"SPEED", "Numeric", 6}, kMichelso);
  ASSERT_EQ(data.RecordCount, 100);
  const ReportResult report = SingleDistributionReport(data, 1);
  ASSERT_EQ(report.refusal, "");
  const nlohmann::json& figures = report.figures;
  EXPECT_EQ(figures["n"], 100);
  // The figures as data, at full precision, where the certified values have 15 digits: the
  // mean comes out as the double nearest the certified one (15 digits asked); the standard
  // deviation had 13.9, as the deviations of values that differ only from their 4th digit on
  // keep about 13 of the 16 digits of a double (13 asked).
  EXPECT_GE(CorrectDigits(figures["mean"].get<double>(), kCertifiedMean), 15);
  EXPECT_GE(CorrectDigits(figures["std_dev"].get<double>(), kCertifiedStdDev), 13);
  // Derived by hand from the certified deviation: the error is sd / sqrt(100) (the square root
  // of 100 is exact in single precision too), the variance its square.
  EXPECT_GE(CorrectDigits(figures["std_err"].get<double>(), kCertifiedStdDev / 10), 13);
  EXPECT_GE(CorrectDigits(figures["variance"].get<double>(), kCertifiedStdDev * kCertifiedStdDev),
            13);

  // On the page, and so on paper, the certified values rounded to the report's picture: the
  // highest value 300.07 gives "###.#####-" (the range .45 has the shorter text).
  const SingleFigures f = SingleDistributionFigures(data, 1);
  EXPECT_EQ(SingleDistributionPicture(f), "###.#####-");
  const Page page = SingleDistributionPage(f);
  EXPECT_EQ(testing::PageText(page, 11, 1, 20), "    Mean: 299.85240 ");
  EXPECT_EQ(testing::PageText(page, 14, 1, 20), "  StdDev:   0.07901 ");
  EXPECT_EQ(testing::PageText(page, 16, 1, 20), " Highest: 300.07000 ");
  EXPECT_EQ(testing::PageText(page, 17, 1, 20), "  Lowest: 299.62000 ");
  EXPECT_EQ(testing::PageText(page, 18, 1, 20), "   Range:   0.45000 ");
  EXPECT_EQ(report.printout.at(3 + 11 - 4).text.substr(0, 23), "       Mean: 299.85240 ");
}

}  // namespace
}  // namespace tabulor
