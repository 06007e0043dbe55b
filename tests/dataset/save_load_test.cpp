/*
 * Drives the save, load and unsaved-changes dialogues with scripted keys against a file store in
 * memory, then compares the files, the data set, its DataChanged flag, rows 2 and 3 of the screen
 * and the beeps. A script that runs out ends in RunStopped, which leaves screen and data as they
 * were at that prompt; where the dialogue runs to its end, KeysLeft shows that the whole script
 * was taken. ExampleProgram starts a run with the example records in memory, and ExampleFile and
 * ExpectExample supply the file and the data set to compare with.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dataset/data_set_commands.hpp"
#include "dataset/unsaved_rows.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/memory_file_store.hpp"
#include "platform/recording_printer.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::AddVariable;
using testing::HeadlessProgram;

// The text comes from the program's own FormatDataSetFile, so a change of the file layout moves
// both sides of a comparison together; the layout itself is not checked here.
std::string ExampleFile() {
  DataSet data;
  testing::AddFileExample(data);
  return FormatDataSetFile(data);
}

// Builds a second example as the reference and compares the whole RecordTable, so the rows after
// the last record must match too. A wrong VariableCount ends only this helper, since ASSERT_EQ
// returns from the function it stands in; the calling test goes on.
void ExpectExample(const DataSet& actual) {
  DataSet expected;
  testing::AddFileExample(expected);
  ASSERT_EQ(expected.VariableCount, actual.VariableCount);
  for (std::int16_t v = 1; v <= expected.VariableCount; ++v) {
    EXPECT_EQ(expected.VarName[v], actual.VarName[v]) << v;
    EXPECT_EQ(expected.VarType[v], actual.VarType[v]) << v;
    EXPECT_EQ(expected.VarStart[v], actual.VarStart[v]) << v;
    EXPECT_EQ(expected.VarWidth[v], actual.VarWidth[v]) << v;
  }
  EXPECT_EQ(expected.RecordCount, actual.RecordCount);
  EXPECT_EQ(expected.RecordTable, actual.RecordTable);
}

// A headless run with the example in memory. The flag is set after the records are added, so it
// holds what the test asked for whatever AddFileExample leaves there; "Yes" and "No" are the words
// the case tables use.
struct ExampleProgram : HeadlessProgram {
  explicit ExampleProgram(std::string_view changed = "Yes") {
    testing::AddFileExample(data());
    data().DataChanged = testing::YesNo(changed);
  }
};

TEST(SaveDataSet, WritesTheFileUnderTheTypedOrOfferedName) {
  struct Case {
    std::string offered;
    std::string script;
    std::string file;
    std::string dataFileName;
  };
  const Case cases[] = {
      {"", "ABC<ret>", "ABC", "ABC     "},
      {"OLD     ", "<ret>", "OLD", "OLD     "},
      // Escape does not cancel: the offered value, or what was typed, is saved.
      {"OLD     ", "<esc>", "OLD", "OLD     "},
      {"OLD     ", "NEW<esc>", "NEW", "NEW     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ExampleProgram hp;
    hp.data().DataFileName = c.offered;
    // The first letter typed replaces the offered name: NEW over OLD gives NEW, not OLDNEW. The
    // name is kept padded to 8 characters in DataFileName, while the file is stored without the
    // blanks.
    hp.Type(c.script);
    EXPECT_TRUE(SaveDataSet(hp.program.session, hp.program.data, hp.program.editor));
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    ASSERT_EQ(1u, hp.files.files.count(c.file));
    EXPECT_EQ(ExampleFile(), hp.files.files[c.file]);
    EXPECT_EQ(c.dataFileName, hp.data().DataFileName);
    // ExampleProgram starts with the flag at "Yes", so the save itself must have cleared it.
    EXPECT_FALSE(hp.data().DataChanged);
    EXPECT_EQ("", hp.Row(2));
    // The grid is back in place of the busy box.
    EXPECT_EQ("  1  42 Smith    M", hp.Row(6).substr(0, 18));
  }
}

TEST(SaveDataSet, PromptOffersTheLastName) {
  ExampleProgram hp;
  hp.data().DataFileName = "OLD     ";
  // The script is empty, so the run stops at the first wait for a key, with the prompt and the
  // offered name still on row 2.
  EXPECT_THROW(SaveDataSet(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
  EXPECT_EQ("SAVE: Enter array name: OLD", hp.Row(2));
}

// The main menu blanks row 3 as soon as Save returns, so a failure that was only written there
// went unseen: the notice must wait for a key.
TEST(SaveDataSet, FailureIsShownUntilAKeyIsPressedAndKeepsTheChanges) {
  struct Case {
    std::string script;
    bool failWrites;
    std::string message;
  };
  const Case cases[] = {
      {"ABC<ret>", true, "Error -- ABC      could not be saved.  Press Return."},  // a full disk
      {"<ret>", false, "Error --          could not be saved.  Press Return."},    // no name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case runs twice. This run has no key for the notice and stops while it is shown; the
    // second adds the Return and looks at what is left after Save comes back.
    ExampleProgram waiting;
    waiting.files.failWrites = c.failWrites;
    waiting.Type(c.script);
    EXPECT_THROW(SaveDataSet(waiting.program.session, waiting.program.data, waiting.program.editor),
                 RunStopped);
    EXPECT_EQ(c.message, waiting.Row(3));

    ExampleProgram hp;
    hp.files.failWrites = c.failWrites;
    hp.Type(c.script + "<ret>");
    EXPECT_FALSE(SaveDataSet(hp.program.session, hp.program.data, hp.program.editor));
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_TRUE(hp.data().DataChanged);
    EXPECT_EQ("", hp.Row(3));
    EXPECT_EQ("", hp.Row(2));
    EXPECT_EQ(1, hp.Beeps());
    // A failed save must leave nothing under the name, not even an empty file.
    EXPECT_TRUE(hp.files.files.empty());
  }
}

TEST(AskSaveChanges, AcceptsOnlyYOrNAndAsksAgainWhenTheSaveFails) {
  struct Case {
    std::string name;
    std::string changed;
    std::string script;
    int writes;
    bool saved;
    int beeps;
  };
  const Case cases[] = {
      {"nothing changed", "No", "", 0, false, 0},
      {"N drops the changes", "Yes", "n<ret>", 0, false, 1},
      {"Y saves", "Yes", "y<ret>ABC<ret>", 1, true, 1},
      {"other answers are refused", "Yes", "X<ret><esc>N<ret>", 0, false, 3},
      // No name is saved nowhere; once the notice is taken the question comes again, and the
      // second save succeeds.
      {"failed save", "Yes", "Y<ret><ret><ret>Y<ret>ABC<ret>", 2, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleProgram hp(c.changed);
    // The question sounds one beep and a refused answer another: X and the empty answer given by
    // Escape make 3 with the question. In the failed save, writes counts attempts, so the blank
    // name and ABC make 2.
    hp.Type(c.script);
    AskSaveChanges(hp.program.session, hp.program.data, hp.program.editor);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    // The flag ends false after N as well as after a save. A caller that keeps the records in
    // memory after N must therefore set it again, as the Load tests below expect.
    EXPECT_FALSE(hp.data().DataChanged);
    EXPECT_EQ(c.writes, hp.files.writes);
    EXPECT_EQ(c.saved, hp.files.files.count("ABC") == 1);
    EXPECT_EQ(c.beeps, hp.Beeps());
    EXPECT_EQ("", hp.Row(2));
  }
}

TEST(AskSaveChanges, QuestionAndRefusalTexts) {
  ExampleProgram hp;
  // A letter other than Y or N is refused with the hint on row 3 while the question stays on row
  // 2. The run ends there, unanswered, so the changes still count as unsaved.
  hp.Type("x<ret>");
  EXPECT_THROW(AskSaveChanges(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
  EXPECT_EQ("Current array has changed.  Save? (Y/N):", hp.Row(2));
  EXPECT_EQ("Please enter Y for Yes or N for No.", hp.Row(3));
  EXPECT_TRUE(hp.data().DataChanged);
}

TEST(LoadDataSet, ReplacesTheDataSetWithTheFile) {
  // Starts from a plain HeadlessProgram, so the example records can come only from the file, and
  // the variable OLD has to disappear.
  HeadlessProgram hp;
  AddVariable(hp.data(), "OLD", "String", 3);
  hp.data().DataChanged = true;
  // Load has to set the view back to the top, or the grid would start at record 5 and row 6 would
  // not show record 1.
  hp.program.editor.TopRecord = 5;
  hp.files.files["ABC"] = ExampleFile();
  hp.Type("N<ret>ABC<ret>");  // the changes are offered for saving first
  LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
  EXPECT_EQ(0u, hp.terminal.KeysLeft());
  ExpectExample(hp.data());
  EXPECT_EQ("ABC     ", hp.data().DataFileName);
  EXPECT_FALSE(hp.data().DataChanged);
  EXPECT_EQ(1, hp.program.editor.TopRecord);
  EXPECT_EQ("", hp.Row(2));
  EXPECT_EQ("  1  42 Smith    M", hp.Row(6).substr(0, 18));
  EXPECT_NE(std::string::npos, hp.Row(5).find("AGE"));
}

TEST(LoadDataSet, KeepsTheDataSetWhenTheFileIsMissingOrRefused) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"ABC<ret><esc>", "Error -- ABC      not found."},
      {"BAD<ret><esc>", "Error -- BAD is not a data set file (line 3: no blank before dashes)."},
      // A CSV file, by its name or by the delimiters of its first line, is pointed to import.
      {"p.csv<ret><esc>", "Error -- p.csv is CSV, not a data set: run tabulor import p.csv NAME"},
      {"P.CSV<ret><esc>", "Error -- P.CSV is CSV, not a data set: run tabulor import P.CSV NAME"},
      {"PEOPLE<ret><esc>",
       "Error -- PEOPLE is CSV, not a data set: run tabulor import PEOPLE NAME"},
      {"<esc>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ExampleProgram hp("No");
    // BAD goes wrong at its third line. The two .csv files have a single column and so no
    // delimiter, which leaves only the name to tell them by; PEOPLE has no such ending but a
    // semicolon in its first line.
    hp.files.files["BAD"] = "N T\r\nX Y\r\n-x-\r\n";
    hp.files.files["p.csv"] = "NAME\r\nAdams\r\n";
    hp.files.files["P.CSV"] = "NAME\r\nAdams\r\n";
    hp.files.files["PEOPLE"] = "NAME;AGE\r\nAdams;19\r\n";
    hp.Type(c.script);
    LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());  // the prompt came back for the Escape
    ExpectExample(hp.data());
    // Escape blanks the prompt on row 2 but leaves the last message on row 3. The name appears
    // there as typed, except that "not found" shows it padded to 8 characters.
    EXPECT_EQ(c.message, hp.Row(3));
    EXPECT_EQ(c.message.empty() ? 0 : 1, hp.Beeps());
    EXPECT_EQ("", hp.Row(2));
  }
}

// The save question had marked the changes as dealt with, so after Escape at the name prompt
// Quit no longer offered to save a data set that was still in memory, unsaved.
TEST(LoadDataSet, EscapeKeepsChangesThatWereNotSaved) {
  struct Case {
    std::string name;
    std::string changed;
    std::string script;
    std::string changedAfter;
  };
  const Case cases[] = {
      {"not saved, then Escape", "Yes", "N<ret><esc>", "Yes"},
      {"not saved, a missing file, then Escape", "Yes", "N<ret>XYZ<ret><esc>", "Yes"},
      {"saved, then Escape", "Yes", "Y<ret>ABC<ret><esc>", "No"},
      {"nothing changed", "No", "<esc>", "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleProgram hp(c.changed);
    // The first answer goes to the save question, and Escape then leaves the name prompt. After N
    // the records are still in memory and on no disk, so the flag must be "Yes" again; after Y
    // they are in ABC and it stays "No".
    hp.Type(c.script);
    LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    ExpectExample(hp.data());
    EXPECT_EQ(testing::YesNo(c.changedAfter), hp.data().DataChanged);
  }
}

TEST(LoadDataSet, MessageStaysWhileTheNextNameIsTyped) {
  ExampleProgram hp("No");
  hp.Type("ABC<ret>");
  // No key is left after the missing name, so the run stops at the second prompt, where the empty
  // name field and the message can be seen together.
  EXPECT_THROW(LoadDataSet(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
  EXPECT_EQ("LOAD: Enter array name:", hp.Row(2));
  EXPECT_EQ("Error -- ABC      not found.", hp.Row(3));
}

TEST(ConfirmRowsBelowBlank, WarnsOnlyWhenRowsBelowTheFirstBlankRowHoldText) {
  struct Case {
    std::string name;
    std::string action;
    std::string script;
    bool goOn;
    int beeps;
  };
  const Case cases[] = {
      {"save anyway", "Save", "y<ret>", true, 1},
      {"do not save", "Save", "N<ret>", false, 1},
      {"do not quit", "Quit", "<ret>n<ret>", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleProgram hp;
    hp.data().RecordTable[5].replace(0, 3, "  9");  // rows 3 and 4 blank
    hp.Type(c.script);
    // The example has two records, so row 3 is the first blank one. That number is returned, not
    // row 4, the blank row directly above the text.
    EXPECT_EQ(3, BlankRowAboveText(hp.data()));
    EXPECT_EQ(c.goOn, ConfirmRowsBelowBlank(hp.program.session, hp.program.data, c.action));
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_EQ(c.beeps, hp.Beeps());
    EXPECT_EQ("", hp.Row(2));
    EXPECT_EQ("", hp.Row(3));
  }

  // With no text below the first blank row the result is 0 and the question is skipped. The script
  // is empty, so a wait for a key would throw and fail the test.
  ExampleProgram clean;
  EXPECT_EQ(0, BlankRowAboveText(clean.data()));
  EXPECT_TRUE(ConfirmRowsBelowBlank(clean.program.session, clean.program.data, "Save"));
  EXPECT_EQ(0, clean.Beeps());
}

TEST(SaveDataSet, WarnsBeforeLeavingOutRowsBelowTheFirstBlankRow) {
  ExampleProgram asked;
  asked.data().RecordTable[4].replace(0, 3, "  9");
  EXPECT_THROW(SaveDataSet(asked.program.session, asked.program.data, asked.program.editor),
               RunStopped);
  EXPECT_EQ("Rows below blank row 3 are not saved.  Save anyway? (Y/N):", asked.Row(2));

  ExampleProgram declined;
  declined.data().RecordTable[4].replace(0, 3, "  9");
  // N is the only answer in the script: the question comes before the name prompt, and declining
  // must end the save without asking for a name or writing.
  declined.Type("N<ret>");
  EXPECT_FALSE(
      SaveDataSet(declined.program.session, declined.program.data, declined.program.editor));
  EXPECT_EQ(0, declined.files.writes);
  EXPECT_TRUE(declined.data().DataChanged);

  ExampleProgram saved;
  saved.data().RecordTable[4].replace(0, 3, "  9");
  // After Y the save goes on to the name prompt. Row 3 ends the data set, so the 9 in row 4 is
  // left out of the file.
  saved.Type("Y<ret>ABC<ret>");
  EXPECT_TRUE(SaveDataSet(saved.program.session, saved.program.data, saved.program.editor));
  EXPECT_EQ(ExampleFile(), saved.files.files["ABC"]);  // records 1 and 2 only
}

// Everything but a missing file used to be "not found". Each reason has a line of its own,
// within the 80 columns, and the data set in memory stays.
TEST(LoadDataSet, SaysWhyAFileCannotBeLoaded) {
  struct Case {
    FileProblem problem;
    std::string message;
  };
  const Case cases[] = {
      {FileProblem::kNotFound, "Error -- BIG      not found."},
      {FileProblem::kIsDirectory, "Error -- BIG is a directory."},
      {FileProblem::kCannotRead, "Error -- BIG cannot be read."},
      {FileProblem::kTooLarge, "Error -- BIG is too large to be a data set file."},
      {FileProblem::kIsPipe, "Error -- BIG is a pipe, not a file."},
      {FileProblem::kIsDevice, "Error -- BIG is a device, not a file."},
      {FileProblem::kIsSocket, "Error -- BIG is a socket, not a file."},
      {FileProblem::kLinkLoop, "Error -- BIG is a symbolic link that leads round in a loop."},
      {FileProblem::kPlantedLink,
       "Error -- BIG is a link another user planted in a shared directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ExampleProgram hp("No");
    // The store reports the given problem for this name, so each reason can be tested without a
    // real directory, pipe or device.
    hp.files.problems["BIG"] = c.problem;
    hp.Type("BIG<ret><esc>");
    LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    ExpectExample(hp.data());
    EXPECT_EQ(c.message, hp.Row(3));
    EXPECT_EQ(1, hp.Beeps());
  }
  // The longest name with the longest reason still fits the row.
  ExampleProgram longest("No");
  longest.files.problems["ABCDEFGH"] = FileProblem::kLinkLoop;
  longest.Type("ABCDEFGH<ret>");
  EXPECT_THROW(LoadDataSet(longest.program.session, longest.program.data, longest.program.editor),
               RunStopped);
  EXPECT_EQ("Error -- ABCDEFGH is a symbolic link that leads round in a loop.", longest.Row(3));
  ExampleProgram planted("No");
  // With an 8-character name this message takes 9 + 8 + 54 = 71 of the 80 columns.
  planted.files.problems["ABCDEFGH"] = FileProblem::kPlantedLink;
  planted.Type("ABCDEFGH<ret>");
  EXPECT_THROW(LoadDataSet(planted.program.session, planted.program.data, planted.program.editor),
               RunStopped);
  EXPECT_EQ("Error -- ABCDEFGH is a link another user planted in a shared directory.",
            planted.Row(3));
}

// A read-only file used to be replaced all the same; a failed write says so and keeps the
// changes, whatever the reason.
TEST(SaveDataSet, SaysWhyTheFileWasNotSavedAndKeepsTheChanges) {
  struct Case {
    FileProblem problem;
    std::string message;
  };
  const Case cases[] = {
      {FileProblem::kReadOnly, "Error -- BIG not saved: the file is read-only.  Press Return."},
      {FileProblem::kIsDirectory, "Error -- BIG not saved: it is a directory.  Press Return."},
      {FileProblem::kIsPipe, "Error -- BIG not saved: it is a pipe, not a file.  Press Return."},
      {FileProblem::kIsDevice,
       "Error -- BIG not saved: it is a device, not a file.  Press Return."},
      {FileProblem::kLinkLoop, "Error -- BIG not saved: its symbolic links loop.  Press Return."},
      {FileProblem::kNoTemporary,
       "Error -- BIG not saved: its directory is read-only.  Press Return."},
      {FileProblem::kWriteFailed, "Error -- BIG      could not be saved.  Press Return."},
      {FileProblem::kOtherOwner,
       "Error -- BIG not saved: it belongs to another user.  Press Return."},
      {FileProblem::kOtherGroup,
       "Error -- BIG not saved: its group cannot be kept.  Press Return."},
      {FileProblem::kPlantedLink,
       "Error -- BIG not saved: another user planted the link.  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ExampleProgram waiting;
    // The problem is set for the one name, and each case again runs twice: first to read the
    // notice while it waits, then with a second Return to see that the changes are kept and no
    // file appears.
    waiting.files.problems["BIG"] = c.problem;
    waiting.Type("BIG<ret>");
    EXPECT_THROW(SaveDataSet(waiting.program.session, waiting.program.data, waiting.program.editor),
                 RunStopped);
    EXPECT_EQ(c.message, waiting.Row(3));

    ExampleProgram hp;
    hp.files.problems["BIG"] = c.problem;
    hp.Type("BIG<ret><ret>");
    EXPECT_FALSE(SaveDataSet(hp.program.session, hp.program.data, hp.program.editor));
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_TRUE(hp.data().DataChanged);
    EXPECT_TRUE(hp.files.files.empty());
  }
}

// With the longest name every reason still fits the row (the message row is 80 columns; a
// longer text would be cut).
TEST(SaveDataSet, EveryReasonFitsTheRowWithTheLongestName) {
  for (FileProblem problem :
       {FileProblem::kReadOnly, FileProblem::kIsDirectory, FileProblem::kIsPipe,
        FileProblem::kIsDevice, FileProblem::kIsSocket, FileProblem::kLinkLoop,
        FileProblem::kNoTemporary, FileProblem::kWriteFailed, FileProblem::kOtherOwner,
        FileProblem::kOtherGroup, FileProblem::kPlantedLink}) {
    SCOPED_TRACE(static_cast<int>(problem));
    ExampleProgram hp;
    hp.files.problems["ABCDEFGH"] = problem;
    hp.Type("ABCDEFGH<ret>");
    EXPECT_THROW(SaveDataSet(hp.program.session, hp.program.data, hp.program.editor), RunStopped);
    // The start of the row, 9 + 8 + 1 = 18 characters, shows the name whole. The last 15 are the
    // check that matters: a text cut at column 80 would lose its "Press Return.", while its length
    // alone would still pass.
    const std::string row = hp.Row(3);
    EXPECT_EQ(row.substr(0, 18), "Error -- ABCDEFGH ");
    EXPECT_EQ(row.substr(row.size() - 15), "  Press Return.");
    EXPECT_LE(row.size(), 80u);
  }
}

// After N to "Save?" the Load prompt waited with the DataChanged flag already "No": a hang-up
// there wrote no rescue, though the changes were still in memory and on no disk. They count as
// unsaved until a file replaces them, and the question is asked once, not at every name.
TEST(LoadDataSet, DeclinedChangesStayUnsavedUntilAFileReplacesThem) {
  struct Case {
    std::string name;
    std::string script;  // the run ends where the script does
    bool changedAtTheEnd;
    int beeps;
  };
  const Case cases[] = {
      {.name = "at the prompt", .script = "N<ret>", .changedAtTheEnd = true, .beeps = 1},
      {.name = "at the prompt after a missing file",
       .script = "N<ret>XYZ<ret>",
       .changedAtTheEnd = true,
       .beeps = 2},
      {.name = "after a file that is refused",
       .script = "N<ret>BAD<ret>",
       .changedAtTheEnd = true,
       .beeps = 2},
      {.name = "in the next command, after the load",
       .script = "N<ret>ABC<ret>",
       .changedAtTheEnd = false,
       .beeps = 1},
      {.name = "saved first", .script = "Y<ret>OLD<ret>", .changedAtTheEnd = false, .beeps = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleProgram hp;
    hp.files.files["ABC"] = ExampleFile();
    hp.files.files["BAD"] = "N T\r\nX Y\r\n-x-\r\n";
    hp.Type(c.script);
    // The load returns only in the ABC case, with row 2 blank again. The others run out of keys at
    // the name prompt, and the flag is then read as it stands while that prompt waits.
    try {
      LoadDataSet(hp.program.session, hp.program.data, hp.program.editor);
      EXPECT_EQ("", hp.Row(2));
    } catch (const RunStopped&) {
      EXPECT_EQ("LOAD: Enter array name:", hp.Row(2));
    }
    EXPECT_EQ(c.changedAtTheEnd, hp.data().DataChanged);
    // The question accounts for one beep and a name that cannot be loaded for another. A second
    // question after the missing file would make 3.
    EXPECT_EQ(c.beeps, hp.Beeps());
  }
}

// The busy box was drawn but reached the terminal only at the next wait for a key, after the
// write it announced.
TEST(SaveDataSet, TheBusyBoxIsOnTheTerminalWhileTheFileIsWritten) {
  // A store that notes row 13 of the terminal at the moment of the write and then passes the bytes
  // on, so the save still succeeds. It looks at what has reached the terminal, since text that is
  // drawn but not yet sent would not be seen by the user.
  struct WatchedFiles : MemoryFileStore {
    explicit WatchedFiles(HeadlessTerminal& terminal_) : terminal(terminal_) {}
    FileStatus Replace(const std::string& path, std::string_view bytes) override {
      shownRow13 = terminal.Shown().RowText(13);
      return MemoryFileStore::Replace(path, bytes);
    }
    HeadlessTerminal& terminal;
    std::string shownRow13;
  };
  // The parts are put together by hand because the program needs this store in place of the usual
  // one. The terminal is declared before the store, which keeps a reference to it.
  HeadlessTerminal terminal("ABC<ret>");
  RecordingPrinter printer;
  WatchedFiles files(terminal);
  Program program(terminal, printer, files);
  testing::AddFileExample(program.data);
  EXPECT_TRUE(SaveDataSet(program.session, program.data, program.editor));
  // Offset 26 is screen column 27. The box row is 24 characters wide: one byte for each edge and
  // 22 for the text with its blanks.
  EXPECT_EQ(files.shownRow13.substr(26, 24), "\xB3 One moment please... \xB3");
}

}  // namespace
}  // namespace tabulor
