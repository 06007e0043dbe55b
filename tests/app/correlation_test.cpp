// The correlation lists reached from the main menu, and the way back to the analysis menu.
#include <gtest/gtest.h>

#include <string>

#include "app/start_up.hpp"
#include "platform/terminal.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

TEST(CorrelationFromTheMainMenu, OneToAllAndBackToTheCoefficientMenu) {
  testing::HeadlessProgram hp;
  testing::AddShippedTableFiles(hp.files);
  DataSet saved;
  testing::AddPairs(saved, {"X1", "Numeric", 6}, {"Y1", "Numeric", 6},
                    {{"3", "1"}, {"1", "2"}, {"2", "3"}});
  hp.files.files["PAIRS"] = FormatDataSetFile(saved);
  // Title, Load PAIRS, Analyze, Correlation/Regression, Pearson, OneToAll of X1, leave it; the
  // script ends at the coefficient menu.
  hp.Type("<ret>L<ret>PAIRS<ret>A<ret>C<ret><ret>O<ret>X1<ret><esc>");
  EXPECT_THROW(RunProgram(hp.program), RunStopped);
  // (3, 1), (1, 2), (2, 3): Sxy = -1, Sxx = Syy = 2, r = -0.5.
  EXPECT_EQ(hp.program.correlation.list.CorrCount, 1);
  EXPECT_DOUBLE_EQ(hp.program.correlation.list.CorrR[1], -0.5);
  EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
  EXPECT_EQ(hp.Row(2).substr(0, 12), "Coefficient:");
  // The records keep their order, and the grid with the names is back below the menu.
  EXPECT_EQ(hp.program.data.RecordTable[1], saved.RecordTable[1]);
  EXPECT_NE(hp.Rows(4, 23).find("X1"), std::string::npos);
  EXPECT_EQ(hp.Rows(4, 23).find("1 to All"), std::string::npos);
}

}  // namespace
}  // namespace tabulor
