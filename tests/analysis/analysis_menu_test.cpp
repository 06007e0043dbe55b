/*
 * Plays scripted keys into the Analyze command and its variable prompt and checks the screens, the
 * beeps and the state left behind. Data and keys have to be in place before the call, since the
 * command reads keys until it returns. PlayWithNotes takes the keys in segments and keeps the
 * screen as it stands between one segment and the next, so n segments give n - 1 notes; they show
 * menus and reports that are gone after the return. Each case builds its own program, so no menu
 * choice carries over.
 */
#include "analysis/analysis_menu.hpp"
#include "dataset/grid.hpp"

#include <gtest/gtest.h>

#include "shell/screen_layout.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using testing::RowUtf8;

const char* const kAnalysisMenu = "Distribution ANOVA Correlation/Regression Crosstab";
const char* const kCoefficientMenu = "Coefficient: Pearson Spearman";
// The key-help lines of a menu bar below row 1 and of a text prompt.
const char* const kMenuHelp = "←─→─1st Letter─change ◄─┘─select Esc─stepback";
const char* const kPromptHelp = "Esc─stepback";

// The Analyze command on the run's state, as the main loop calls it.
void AnalysisMenu(HeadlessProgram& hp) {
  Program& p = hp.program;
  // The qualified name is needed: inside this unnamed namespace the helper's own name hides the
  // command's.
  tabulor::AnalysisMenu(
      {p.session, p.data, p.tables, p.analysis, p.anova, p.correlation, p.crosstab, p.editor});
}

void LoadData(HeadlessProgram& hp) {
  // Variables are numbered from 1 in the order added, so HEIGHT is 3. SEX holds F and M twice each
  // and f and m once each, which the group counts below depend on.
  DataSet& data = hp.data();
  testing::AddVariable(data, "AGE", "Numeric", 3);
  testing::AddVariable(data, "SEX", "String", 3);
  testing::AddVariable(data, "HEIGHT", "Numeric", 6);
  testing::AddVariable(data, "SCORE", "Numeric", 5);
  testing::AddRecord(data, {"31", "f", "170", "1"});
  testing::AddRecord(data, {"25", "M", "182", "4"});
  testing::AddRecord(data, {"47", "F", "165", "2"});
  testing::AddRecord(data, {"52", "m", "177", "5"});
  testing::AddRecord(data, {"38", "F", "160", "3"});
  testing::AddRecord(data, {"29", "M", "190", "6"});
  BuildGridFrame(data);
}

TEST(AnalysisMenu, EscapeSteps) {
  // Escape at a second prompt returns to the first, but at a first prompt it skips the submenu
  // before it: Paired's independent goes straight to the analysis menu, Detail's x to the
  // Coefficient menu. After Escape at Detail's y the x prompt stands, so three more lead to
  // Coefficient, to the analysis menu and out. Left from the first item wraps to Crosstab, the
  // last.
  struct Case {
    const char* what;
    const char* keys;
    const char* row2;  // what is asked when the keys have run out
    const char* help;
    const char* leave;  // the keys that then leave Analyze
  } cases[] = {
      {"the analysis menu", "", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"other key at the analysis menu", "<up>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"Escape at Distribution", "<ret><esc>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"other key at Distribution", "<ret><up>", "Distribution: Single Paired", kMenuHelp,
       "<esc><esc>"},
      {"Escape at Single's variable", "<ret><ret><esc>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"Escape at Paired's independent", "<ret><right><ret><esc>", kAnalysisMenu, kMenuHelp,
       "<esc>"},
      {"Escape at Paired's dependent", "<ret><right><ret>SEX<ret><esc>",
       "Independent Variable:", kPromptHelp, "<esc><esc>"},
      {"Escape at ANOVA's independent", "<right><ret><esc>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"Escape at ANOVA's dependent", "<right><ret>SEX<ret><esc>",
       "Independent Variable:", kPromptHelp, "<esc><esc>"},
      {"Escape at Coefficient", "<right><right><ret><esc>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"Escape at Display", "<right><right><ret><ret><esc>", kCoefficientMenu, kMenuHelp,
       "<esc><esc>"},
      {"other key at Display", "<right><right><ret><ret><up>",
       "Coefficient: Pearson Spearman     Display: Detail OneToAll AllToAll", kMenuHelp,
       "<esc><esc><esc>"},
      {"Escape at Detail's x", "<right><right><ret><ret><ret><esc>", kCoefficientMenu, kMenuHelp,
       "<esc><esc>"},
      {"Escape at Detail's y", "<right><right><ret><ret><ret>AGE<ret><esc>",
       "Independent Variable(x):", kPromptHelp, "<esc><esc><esc>"},
      {"Escape at OneToAll's x", "<right><right><ret><ret><right><ret><esc>", kCoefficientMenu,
       kMenuHelp, "<esc><esc>"},
      {"Escape at Crosstab's X", "<left><ret><esc>", kAnalysisMenu, kMenuHelp, "<esc>"},
      {"Escape at Crosstab's Y", "<left><ret>AGE<ret><esc>", "Variable X:", kPromptHelp,
       "<esc><esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadData(hp);
    // A copy, since the command works on the same table: stepping through the menus must leave the
    // records and their order as they were.
    auto records = hp.data().RecordTable;
    std::vector<Screen> notes;
    testing::PlayWithNotes(hp, {c.keys, c.leave}, notes);
    // A plain return proves that the leave keys are enough; a command still wanting a key would
    // end in RunStopped, as in the empty-group test.
    EXPECT_NO_THROW(AnalysisMenu(hp));
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(RowUtf8(notes[0], 2), c.row2);
    EXPECT_EQ(RowUtf8(notes[0], 3), "");
    EXPECT_EQ(RowUtf8(notes[0], 24), c.help);
    EXPECT_EQ(hp.Beeps(), 0);
    EXPECT_EQ(hp.data().RecordTable, records);
  }
}

TEST(AnalysisMenu, SingleRunsAndTheDistributionMenuStays) {
  HeadlessProgram hp;
  LoadData(hp);
  std::vector<Screen> notes;
  // The first segment ends on the report, the second returns from it, and the third leaves from
  // the Distribution menu.
  testing::PlayWithNotes(hp, {"<ret><ret>height<ret>", "<esc>", "<esc><esc>"}, notes);
  EXPECT_NO_THROW(AnalysisMenu(hp));
  ASSERT_EQ(notes.size(), 2U);
  EXPECT_EQ(RowUtf8(notes[0], 6), "Variable: HEIGHT");
  EXPECT_EQ(RowUtf8(notes[0], 10).substr(0, 13), "       n:   6");
  // Back on the Distribution menu, over the redrawn grid.
  EXPECT_EQ(RowUtf8(notes[1], 2), "Distribution: Single Paired");
  for (int row = 4; row <= 23; ++row) {
    std::string line = hp.data().GridLines[static_cast<std::size_t>(row - 3)];
    // The screen row comes without trailing blanks, so the grid line must lose its own. On an
    // all-blank line npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(RowUtf8(notes[1], row), testing::Utf8(line)) << "row " << row;
  }
  // The loop would also pass if the records were absent on both sides; the AGE of record 1 rules
  // that out.
  EXPECT_NE(RowUtf8(notes[1], 6).find("31"), std::string::npos);  // record 1 in its grid row
}

TEST(AnalysisMenu, PairedGroupValuesLoseBlanksAndCase) {
  HeadlessProgram hp;
  testing::LoadShippedTables(hp.program.tables);
  LoadData(hp);
  std::vector<Screen> notes;
  // Five segments give four notes: the prompt for x, the prompt for y, the report and the menu
  // after it. The second prompt shares row 2 with the first.
  testing::PlayWithNotes(
      hp, {"<ret><right><ret>sex<ret>SCORE<ret>", " m <ret>", "f<ret>", "<esc>", "<esc><esc>"},
      notes);
  EXPECT_NO_THROW(AnalysisMenu(hp));
  ASSERT_EQ(notes.size(), 4U);
  EXPECT_EQ(RowUtf8(notes[0], 2), "For Independent (SEX) Group(x):");
  EXPECT_EQ(RowUtf8(notes[1], 2).substr(49), "Group(y):");
  EXPECT_EQ(RowUtf8(notes[2], 6), "Dependent: SCORE  Independent: SEX for M(x), F(y)");
  // The case-sensitive sort puts "f" and "m" after "F F M M": only those first runs count.
  EXPECT_EQ(RowUtf8(notes[2], 13).substr(0, 24), "       n:   2          2");
  EXPECT_EQ(RowUtf8(notes[3], 2), "Distribution: Single Paired");
}

// Escape at the group prompts moves on, as Return does; a group left empty is refused by name
// unless some record's group field is blank (then those records are the group).
TEST(AnalysisMenu, AnEmptyGroupIsNamedAsNothingTyped) {
  struct Case {
    const char* name;
    const char* groups;  // the keys at Group(x) and Group(y)
    bool blankSex;       // one more record, with SEX blank
    const char* row3;
  };
  // Group(x) is judged before Group(y), so with both left empty the refusal names x. Once F is
  // given for x it names y, and a typed value without records, such as Q, is named itself.
  const Case cases[] = {
      {"Escape at both", "<esc><esc>", false,
       "Error -- No records for SEX: nothing typed for Group(x).  Press Return."},
      {"Return at y", "F<ret><ret>", false,
       "Error -- No records for SEX: nothing typed for Group(y).  Press Return."},
      {"a value no record has", "F<ret>Q<ret>", false,
       "Error -- No records for SEX = Q.  Press Return."},
      {"blank records are a group", "<ret>F<ret>", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    testing::LoadShippedTables(hp.program.tables);
    LoadData(hp);
    // Two records with a blank SEX give the empty answer for x something to match, so a report
    // follows instead of a refusal.
    if (c.blankSex) {
      testing::AddRecord(hp.data(), {"40", "", "175", "2"});
      testing::AddRecord(hp.data(), {"41", "", "171", "3"});
    }
    std::vector<Screen> notes;
    testing::PlayWithNotes(hp, {std::string("<ret><right><ret>SEX<ret>SCORE<ret>") + c.groups, "x"},
                           notes);
    // After the x key the command still waits, at the refusal or in the report, and with no key
    // left the run ends in RunStopped instead of a return.
    EXPECT_THROW(AnalysisMenu(hp), RunStopped);
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(RowUtf8(notes[0], 3), c.row3);
    // An empty row 3 alone does not show that a report came; its title on row 4 does.
    if (c.blankSex) {
      EXPECT_EQ(RowUtf8(notes[0], 4).substr(12, 11), "P a i r e d");
    }
  }
}

TEST(AnalysisMenu, CoefficientMenuKeepsTheLastCoefficient) {
  HeadlessProgram hp;
  testing::LoadShippedTables(hp.program.tables);
  LoadData(hp);
  std::vector<Screen> notes;
  testing::PlayWithNotes(
      hp, {"<right><right><ret><right><ret><ret>AGE<ret>HEIGHT<ret>", "<esc>", "<esc><esc><esc>"},
      notes);
  EXPECT_NO_THROW(AnalysisMenu(hp));
  ASSERT_EQ(notes.size(), 2U);
  EXPECT_EQ(RowUtf8(notes[1], 2), kCoefficientMenu);
  // "Spearman" from column 22, after "Coefficient: " and "Pearson ".
  EXPECT_TRUE(testing::HasColours(notes[1], 2, 22, 29, BackColour, ForeColour));
  // Items count from 1, so Spearman is 2. The index is kept in the program's state, which is why
  // the choice survives the report.
  EXPECT_EQ(hp.program.analysis.CoefficientIndex, 2);
}

TEST(AnalysisMenu, CorrelationNoteDoesNotOutliveItsReport) {
  struct Case {
    const char* what;
    const char* keys;  // from the analysis menu into the report
    const char* note;  // what the report says on row 3 about the constant ONE
  } cases[] = {
      {"Detail", "<right><right><ret><ret><ret>AGE<ret>ONE<ret>",
       "ONE has the same value in every record: no r."},
      {"OneToAll", "<right><right><ret><ret><right><ret>AGE<ret>",
       "1 pair has no r: a variable with a single value, or values too large."},
      {"AllToAll", "<right><right><ret><ret><right><right><ret>",
       "2 pairs have no r: a variable with a single value, or values too large."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::LoadShippedTables(hp.program.tables);
    // OneToAll from AGE has the pairs AGE-ONE and AGE-SCORE, one of them without r; AllToAll adds
    // ONE-SCORE, so two lack it. ONE never varies, its deviations are 0, and r would need a
    // division by 0.
    DataSet& data = hp.data();
    testing::AddVariable(data, "AGE", "Numeric", 3);
    testing::AddVariable(data, "ONE", "Numeric", 3);
    testing::AddVariable(data, "SCORE", "Numeric", 3);
    testing::AddRecord(data, {"31", "1", "4"});
    testing::AddRecord(data, {"25", "1", "2"});
    testing::AddRecord(data, {"47", "1", "9"});
    BuildGridFrame(data);
    std::vector<Screen> notes;
    testing::PlayWithNotes(hp, {c.keys, "<esc>", "<esc><esc>"}, notes);
    EXPECT_NO_THROW(AnalysisMenu(hp));
    ASSERT_EQ(notes.size(), 2U);
    EXPECT_EQ(RowUtf8(notes[0], 3), c.note);
    // Back on the Coefficient menu the report and its note are gone.
    EXPECT_EQ(RowUtf8(notes[1], 2), kCoefficientMenu);
    // The first note proved that row 3 held the text, so an empty row here means it was cleared.
    EXPECT_EQ(RowUtf8(notes[1], 3), "");
  }
}

TEST(AnalysisMenu, ClearsTheWorkTextsEachTimeItIsShown) {
  HeadlessProgram hp;
  // Element 0 is filled as well, so that the last check can show that the clearing starts at 1.
  for (int i = 0; i <= 10; ++i) {
    hp.program.crosstab.figures.CrossXLabel[i] = "X";
    hp.program.crosstab.figures.CrossYLabel[i] = "Y";
  }
  for (int i = 0; i <= 6; ++i)
    hp.program.correlation.plot.PlotLines[i] = "P";
  // One Escape leaves at the first menu, so no report runs and only the showing of the menu can
  // have cleared the texts.
  hp.Type("<esc>");
  AnalysisMenu(hp);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(hp.program.crosstab.figures.CrossXLabel[i], "");
    EXPECT_EQ(hp.program.crosstab.figures.CrossYLabel[i], "");
  }
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(hp.program.correlation.plot.PlotLines[i], "");
  EXPECT_EQ(hp.program.crosstab.figures.CrossXLabel[0], "X");  // element 0 is not a work text
}

TEST(PromptForVariable, AcceptsANameAnyCase) {
  // The variable is its number in LoadData's order, and keyName is the key that ended the field,
  // which Down can do as well as Return.
  struct Case {
    const char* keys;
    std::int16_t variable;
    const char* keyName;
  } cases[] = {
      {"height<ret>", 3, "Return"},
      {"Age extra<ret>", 1, "Return"},  // only the first word counts
      {"SEX<down>", 2, "DownArrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    LoadData(hp);
    hp.Type(c.keys);
    // 0 is no variable's number, so a prompt that stored nothing would fail below.
    std::int16_t v = 0;
    EXPECT_EQ(KeyNameText(PromptForVariable(hp.session(), hp.data(), 2, 1, "Variable:", v)),
              c.keyName);
    EXPECT_EQ(v, c.variable);
    EXPECT_EQ(hp.Beeps(), 0);
  }
}

TEST(PromptForVariable, RejectsAnUnknownNameUntilEscape) {
  struct Case {
    const char* keys;
    bool withVariables;
    const char* message;
  } cases[] = {
      {"HT<ret>", true, "HT not defined.  Reenter variable:"},
      {"<ret>", true, " not defined.  Reenter variable:"},  // an empty answer is a name too
      {"AGE<ret>", false, "AGE not defined.  Reenter variable:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    if (c.withVariables) LoadData(hp);
    std::vector<Screen> notes;
    testing::PlayWithNotes(hp, {c.keys, "<esc>"}, notes);
    // 7 lies outside LoadData's numbers 1 to 4 and is not 0 either, so a write by the prompt would
    // show.
    std::int16_t v = 7;
    EXPECT_EQ(KeyNameText(PromptForVariable(hp.session(), hp.data(), 2, 1, "Variable:", v)),
              "Escape");
    EXPECT_EQ(v, 7);  // left as it was
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(RowUtf8(notes[0], 3), c.message);
    EXPECT_EQ(RowUtf8(notes[0], 2), "Variable:");  // asked again with an empty field
    EXPECT_EQ(hp.Beeps(), 1);
    // Escape also takes the refusal off row 3, where the note still had it.
    EXPECT_EQ(hp.Row(3), "");
  }
}

}  // namespace
}  // namespace tabulor
