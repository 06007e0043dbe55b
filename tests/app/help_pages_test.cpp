// F1 everywhere a user can be: the whole program is driven to each menu, field and report with
// the sample data set loaded, F1 shows that place's page, and one more key gives back exactly
// the screen there was: every cell with its colours, the cursor and the colours of the next
// write. The key that returns is used up; it neither moves a highlight nor types a letter.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "platform/key_codes.hpp"
#include "platform/key_notation.hpp"
#include "platform/posix_file_store.hpp"
#include "shell/help_page.hpp"
#include "support/headless_program.hpp"
#include "support/screen_text.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

std::string SampleDataSet() {
  PosixFileStore files;
  return files.ReadWhole(TABULOR_SOURCE_DIR "/examples/CLASS").value_or("");
}

// What the program showed when it asked for F1, for the key after it, and for the key after
// that one.
struct Visit {
  Console before;
  Console page;
  Console after;
  int beepsBefore = 0;
  int beepsAfter = 0;
  bool reached = false;
};

// Leaves the title, loads CLASS, plays the route, presses F1 and then the return key.
Visit VisitHelp(HeadlessProgram& hp, std::string_view route, std::string_view returnKey) {
  testing::AddShippedTableFiles(hp.files);
  hp.files.files["CLASS"] = SampleDataSet();
  std::vector<std::string> keys = ParseKeys(
      "x"
      "L<ret>CLASS<ret>");
  for (std::string& key : ParseKeys(route))
    keys.push_back(std::move(key));
  const std::size_t f1 = keys.size();
  keys.push_back(keys::Function(1));
  for (std::string& key : ParseKeys(returnKey))
    keys.push_back(std::move(key));

  Visit visit;
  std::size_t asked = 0;
  hp.terminal.SetKeySource([&](const Screen&) -> std::optional<std::string> {
    const Console& console = hp.session().console;
    if (asked == f1) {
      visit.before = console;
      visit.beepsBefore = hp.Beeps();
    } else if (asked == f1 + 1) {
      visit.page = console;
    } else if (asked == f1 + 2) {
      visit.after = console;
      visit.beepsAfter = hp.Beeps();
      visit.reached = true;
      return std::nullopt;
    }
    return keys[asked++];
  });
  EXPECT_THROW(RunProgram(hp.program), RunStopped);
  return visit;
}

struct Case {
  const char* place;
  const char* route;  // from the main menu with Load highlighted
  HelpTopic topic;
  // A key that would show if it were not used up by the page: it moves the highlight of a menu
  // and types into a field (a number field beeps at it).
  const char* returnKey = "Q";
  int notReadyJobs = 0;
};

// Routes: the main menu remembers Load after loading, so S is Sort and SS is Save; in the
// analysis menu C is Correlation/Regression and CC Crosstab.
const Case kCases[] = {
    {"main menu", "", HelpTopic::MainMenu},
    {"Define menu", "D<ret>", HelpTopic::CreateModifyMenu},
    {"Define, Modify", "D<ret>M<ret>", HelpTopic::ChangeMenu},
    {"variable to delete", "D<ret>M<ret>D<ret>", HelpTopic::VariableToDelete},
    {"variable width", "D<ret>M<ret>A<ret>", HelpTopic::VariableWidth},
    {"variable name", "D<ret>M<ret>A<ret><ret>AB", HelpTopic::VariableName},
    {"variable type", "D<ret>M<ret>A<ret><ret>AB<ret>", HelpTopic::VariableType},
    {"another variable", "D<ret>M<ret>A<ret><ret>AB<ret>N<ret>", HelpTopic::AnotherVariable},
    {"grid, text field", "E<ret>Ba", HelpTopic::GridCell},
    {"grid, blinking cursor", "E<ret><idle>", HelpTopic::GridCell},
    {"grid, number field", "E<ret><right><right>2", HelpTopic::GridCell},
    {"Save", "SS<ret>", HelpTopic::SaveName},
    {"Load", "L<ret>", HelpTopic::LoadName},
    {"save the changes", "E<ret>X<ret><esc>L<ret>", HelpTopic::SaveChanges},
    {"rows below a blank row", "E<ret><ins><esc>S<ret>", HelpTopic::RowsBelowBlank},
    {"Sort", "S<ret>", HelpTopic::SortKey},
    {"Sort, second key", "S<ret>SEX<ret>", HelpTopic::SortKey},
    {"printer not ready", "P<ret>", HelpTopic::PrinterQuestion, "Q", 1},
    {"analysis menu", "A<ret>", HelpTopic::AnalysisMenu},
    {"Distribution", "A<ret><ret>", HelpTopic::DistributionMenu},
    {"single variable", "A<ret><ret><ret>HEI", HelpTopic::SingleVariable},
    {"paired, independent", "A<ret><ret>P<ret>", HelpTopic::IndependentVariable},
    {"paired, dependent", "A<ret><ret>P<ret>SEX<ret>", HelpTopic::DependentVariable},
    {"group x", "A<ret><ret>P<ret>SEX<ret>HEIGHT<ret>", HelpTopic::GroupX},
    {"group y", "A<ret><ret>P<ret>SEX<ret>HEIGHT<ret>F<ret>", HelpTopic::GroupY},
    {"a notice", "A<ret><ret>P<ret>SEX<ret>HEIGHT<ret><ret><ret>", HelpTopic::Notice},
    {"ANOVA, independent", "A<ret>A<ret>", HelpTopic::IndependentVariable},
    {"ANOVA, dependent", "A<ret>A<ret>CLASS<ret>", HelpTopic::DependentVariable},
    {"coefficient", "A<ret>C<ret>", HelpTopic::CoefficientMenu},
    {"display", "A<ret>C<ret><ret>", HelpTopic::DisplayMenu},
    {"correlation X", "A<ret>C<ret><ret><ret>", HelpTopic::CorrelationX},
    {"correlation Y", "A<ret>C<ret><ret><ret>HEIGHT<ret>", HelpTopic::CorrelationY},
    {"one-to-all X", "A<ret>C<ret><ret>O<ret>", HelpTopic::CorrelationX},
    {"crosstab X", "A<ret>CC<ret>", HelpTopic::CrosstabX},
    {"crosstab Y", "A<ret>CC<ret>SEX<ret>", HelpTopic::CrosstabY},
    {"single report", "A<ret><ret><ret>HEIGHT<ret>", HelpTopic::SingleReport},
    {"paired report", "A<ret><ret>P<ret>SEX<ret>HEIGHT<ret>F<ret>M<ret>", HelpTopic::PairedReport},
    {"ANOVA report", "A<ret>A<ret>CLASS<ret>SCORE<ret>", HelpTopic::AnovaReport},
    {"ANOVA group detail", "A<ret>A<ret>CLASS<ret>SCORE<ret>G<ret>", HelpTopic::AnovaReport},
    {"correlation detail", "A<ret>C<ret><ret><ret>HEIGHT<ret>WEIGHT<ret>",
     HelpTopic::CorrelationDetailReport},
    {"predict X", "A<ret>C<ret><ret><ret>HEIGHT<ret>WEIGHT<ret>P<ret>17", HelpTopic::PredictX},
    {"Spearman detail", "A<ret>C<ret>S<ret><ret>AGE<ret>SCORE<ret>",
     HelpTopic::CorrelationDetailReport},
    {"one-to-all report", "A<ret>C<ret><ret>O<ret>HEIGHT<ret>", HelpTopic::OneToAllReport},
    {"all-to-all report", "A<ret>C<ret><ret>A<ret>", HelpTopic::AllToAllReport},
    {"crosstab report", "A<ret>CC<ret>SEX<ret>CLASS<ret>", HelpTopic::CrosstabReport},
};

// The cells of rows first to last that are not in the normal colours.
std::string OtherColours(const Screen& screen, int first, int last) {
  std::string where;
  for (int row = first; row <= last; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      const Cell& cell = screen.At(row, col);
      if (cell.fg != ForeColour || cell.bg != BackColour) {
        where += " " + std::to_string(row) + ":" + std::to_string(col);
      }
    }
  }
  return where;
}

// The page as the screen should show it on rows 2 to 23, trailing blanks trimmed.
std::string ExpectedPage(const HelpText& text) {
  std::vector<std::string> rows(kHelpReturnRow + 1);
  const std::string indent(kHelpColumn - 1, ' ');
  rows[kHelpTitleRow] = indent + "Help: " + std::string(text.title);
  int row = kHelpFirstBodyRow;
  for (std::string_view line : HelpBodyLines(text))
    rows[static_cast<std::size_t>(row++)] = indent + std::string(line);
  rows[kHelpReturnRow] = indent + std::string(kHelpReturnText);
  std::string page;
  for (int r = kHelpTitleRow; r <= kHelpReturnRow; ++r) {
    std::string line = rows[static_cast<std::size_t>(r)];
    line.erase(line.find_last_not_of(' ') + 1);
    page += line + "\n";
  }
  return page;
}

TEST(HelpPages, F1ShowsThePageOfEachPlaceAndAnyKeyGivesTheScreenBack) {
  std::set<HelpTopic> seen;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.place);
    HeadlessProgram hp;
    hp.printer.notReadyJobs = c.notReadyJobs;
    const Visit visit = VisitHelp(hp, c.route, c.returnKey);
    ASSERT_TRUE(visit.reached) << "the route ended before F1";
    seen.insert(c.topic);

    const HelpText& text = HelpTextOf(c.topic);
    const std::string expected = ExpectedPage(text);
    const std::string shown = testing::RowsUtf8(visit.page.screen(), kHelpTitleRow, kHelpReturnRow);
    EXPECT_EQ(shown, expected) << testing::LineDiff(expected, shown);
    EXPECT_EQ(OtherColours(visit.page.screen(), kHelpTitleRow, kHelpReturnRow), "");
    // Only rows 2 to 23 are the page's: the menu bar and the key-help line stay.
    for (int row : {1, 24, 25}) {
      EXPECT_EQ(testing::RowsUtf8(visit.page.screen(), row, row),
                testing::RowsUtf8(visit.before.screen(), row, row))
          << "row " << row;
    }

    // Back byte for byte, colours and cursor included.
    EXPECT_TRUE(visit.after.screen() == visit.before.screen())
        << testing::GoldenDiff(testing::GoldenScreenText(visit.before.screen()),
                               testing::GoldenScreenText(visit.after.screen()));
    EXPECT_EQ(visit.after.CursorRow(), visit.before.CursorRow());
    EXPECT_EQ(visit.after.CursorColumn(), visit.before.CursorColumn());
    EXPECT_EQ(visit.after.Foreground(), visit.before.Foreground());
    EXPECT_EQ(visit.after.Background(), visit.before.Background());
    EXPECT_EQ(visit.beepsAfter, visit.beepsBefore);
  }
  // Every page but the general one is reached by a place of its own.
  for (const HelpText& text : HelpTexts()) {
    if (text.topic != HelpTopic::General) {
      EXPECT_TRUE(seen.contains(text.topic)) << "no place shows the page on " << text.title;
    }
  }
}

// The help page interrupts nothing: what was typed before F1 stays, and typing goes on after it.
TEST(HelpPages, AFieldGoesOnWithWhatWasTypedBeforeF1) {
  struct FieldCase {
    const char* place;
    const char* route;
    int row;
    const char* shows;
  };
  const FieldCase cases[] = {
      {"variable name", "A<ret><ret><ret>HEI<f1>QGHT<ret>", 6, "Variable: HEIGHT"},
      {"grid number field", "E<ret><right><right>2<f1><esc>7<ret><esc>", 6, "  1 Adams    F    27"},
      {"menu highlight", "A<ret>C<ret><right><f1>Q<ret><ret>AGE<ret>SCORE<ret>", 4,
       "S p e a r m a n   C o r r e l a t i o n   A n a l y s i s"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.place);
    HeadlessProgram hp;
    testing::AddShippedTableFiles(hp.files);
    hp.files.files["CLASS"] = SampleDataSet();
    hp.Type(std::string("x"
                        "L<ret>CLASS<ret>") +
            c.route);
    EXPECT_THROW(RunProgram(hp.program), RunStopped);
    EXPECT_NE(hp.Row(c.row).find(c.shows), std::string::npos) << hp.Row(c.row);
  }
}

}  // namespace
}  // namespace tabulor
