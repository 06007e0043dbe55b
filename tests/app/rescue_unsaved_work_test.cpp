#include "app/rescue_unsaved_work.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/start_up.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/recording_printer.hpp"
#include "records/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

void ChangedDataSet(Program& program, const std::string& typedName, int records = 1) {
  testing::AddVariable(program.data, "AGE", "Numeric", 3);
  for (int r = 0; r < records; ++r)
    testing::AddRecord(program.data, {std::to_string(r % 100)});
  program.data.DataFileName = typedName;
  program.data.DataChanged = true;
}

TEST(RescueUnsavedWork, WritesTheDataSetBesideTheTypedName) {
  HeadlessProgram hp;
  ChangedDataSet(hp.program, "ABC     ");
  EXPECT_EQ(RescueUnsavedWork(hp.program).written, "ABC~1");
  EXPECT_EQ(hp.files.files.at("ABC~1"), FormatDataSetFile(hp.data()));
}

// The rescue was named ABC.save, longer than the 8 characters the Load prompt takes.
TEST(RescueUnsavedWork, NamesFitTheLoadPromptAndNeverReplaceAFile) {
  struct Case {
    std::string typed;
    std::vector<std::string> existing;
    std::string written;
  };
  std::vector<std::string> nineTaken;
  for (int n = 1; n <= 9; ++n)
    nineTaken.push_back("ABCDEF~" + std::to_string(n));
  const Case cases[] = {
      {.typed = "", .existing = {}, .written = "RESCUE~1"},
      {.typed = "        ", .existing = {}, .written = "RESCUE~1"},
      {.typed = "dir/ABC", .existing = {}, .written = "ABC~1"},  // always in the current directory
      {.typed = "ABC", .existing = {"ABC~1"}, .written = "ABC~2"},
      {.typed = "ABC", .existing = {"ABC~1", "ABC~2"}, .written = "ABC~3"},
      {.typed = "ABCDEFGH", .existing = {}, .written = "ABCDEF~1"},
      {.typed = "ABCDEFGH", .existing = nineTaken, .written = "ABCDE~10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    HeadlessProgram hp;
    ChangedDataSet(hp.program, c.typed);
    for (const std::string& name : c.existing)
      hp.files.files[name] = "keep";
    EXPECT_EQ(RescueUnsavedWork(hp.program).written, c.written);
    EXPECT_LE(c.written.size(), 8u);
    for (const std::string& name : c.existing)
      EXPECT_EQ(hp.files.files.at(name), "keep");
  }
}

TEST(RescueUnsavedWork, NothingWhenSavedOrWhenNothingCanBeWritten) {
  HeadlessProgram saved;
  ChangedDataSet(saved.program, "ABC");
  saved.data().DataChanged = false;
  RescueOutcome none = RescueUnsavedWork(saved.program);
  EXPECT_EQ(none.written, "");
  EXPECT_EQ(none.failure, "");
  EXPECT_TRUE(saved.files.files.empty());

  // Sort or deleting the last variable marks an empty data set as changed; there is nothing in
  // it to keep, and a file of three empty lines is one Load refuses.
  HeadlessProgram empty;
  empty.data().DataChanged = true;
  EXPECT_EQ(RescueUnsavedWork(empty.program).written, "");
  EXPECT_EQ(RescueUnsavedWork(empty.program).failure, "");
  EXPECT_TRUE(empty.files.files.empty());

  HeadlessProgram full;
  ChangedDataSet(full.program, "ABC");
  full.files.failWrites = true;
  RescueOutcome lost = RescueUnsavedWork(full.program);
  EXPECT_EQ(lost.written, "");
  EXPECT_NE(lost.failure.find("No space left on device"), std::string::npos) << lost.failure;
  EXPECT_EQ(full.files.writes, 1);  // a full disk is not a taken name: no further names tried
}

// After N to "Save?" a hang-up at the Load prompt wrote no rescue: the changes had been marked
// as dealt with, though nothing had replaced them yet.
TEST(RescueUnsavedWork, AStopAtTheLoadPromptAfterDecliningToSaveRescuesTheChanges) {
  HeadlessProgram hp;
  ChangedDataSet(hp.program, "ABC     ");
  hp.Type("L<ret>N<ret>");
  EXPECT_THROW(MainLoop(hp.program), RunStopped);
  EXPECT_EQ(hp.Row(2), "LOAD: Enter array name:");
  EXPECT_EQ(RescueUnsavedWork(hp.program).written, "ABC~1");
  EXPECT_EQ(hp.files.files.at("ABC~1"), FormatDataSetFile(hp.data()));
}

// Another user could make every numbered name first and so make the rescue fail; then the
// rescue takes a name with a random part, still one the Load prompt takes.
TEST(RescueUnsavedWork, WhenEveryNumberedNameIsTakenARandomNameIsUsed) {
  HeadlessProgram hp;
  ChangedDataSet(hp.program, "ABCDEFGH");
  for (int n = 1; n <= 9; ++n)
    hp.files.files["ABCDEF~" + std::to_string(n)] = "taken";
  for (int n = 10; n <= 99; ++n)
    hp.files.files["ABCDE~" + std::to_string(n)] = "taken";
  std::string written = RescueUnsavedWork(hp.program).written;
  ASSERT_EQ(written.size(), 8u) << written;
  EXPECT_EQ(written.substr(0, 4), "ABC~");
  EXPECT_EQ(written.substr(4).find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            std::string::npos)
      << written;
  EXPECT_EQ(hp.files.files.at(written), FormatDataSetFile(hp.data()));
  EXPECT_EQ(hp.files.files.size(), 100u);
}

// The rescue of a data set kept owner-only was made readable by all (644).
TEST(RescueUnsavedWork, TheRescueHasThePermissionsOfTheFileItCameFrom) {
  struct Case {
    std::string typed;
    std::optional<unsigned> source;
    unsigned rescue;
  };
  const Case cases[] = {
      {.typed = "ABC     ", .source = 0600, .rescue = 0600},
      {.typed = "ABC     ", .source = 0640, .rescue = 0640},
      {.typed = "ABC     ", .source = std::nullopt, .rescue = 0644},  // a file of the usual mode
      {.typed = "", .source = std::nullopt, .rescue = 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    HeadlessProgram hp;
    ChangedDataSet(hp.program, c.typed);
    if (c.typed == "ABC     ") hp.files.files["ABC"] = "the saved copy";
    if (c.source) hp.files.permissions["ABC"] = *c.source;
    std::string written = RescueUnsavedWork(hp.program).written;
    EXPECT_EQ(hp.files.permissions.at(written), c.rescue);
  }
}

// The end of a run says what ended it and where the work went, or that it is lost and why.
TEST(EndOfRunReport, NamesTheSignalAndTheRescue) {
  struct Case {
    std::string name;
    RescueOutcome rescue;
    std::string report;
  };
  const Case cases[] = {
      {.name = "nothing to rescue", .rescue = {}, .report = "tabulor: ended by SIGTERM\n"},
      {.name = "rescued",
       .rescue = {.written = "CLASS~1", .failure = ""},
       .report = "tabulor: ended by SIGTERM\n"
                 "tabulor: the unsaved data set was written to CLASS~1; Load CLASS~1 to resume\n"},
      {.name = "lost",
       .rescue = {.written = "",
                  .failure = "no rescue file could be written in /w: File too large"},
       .report = "tabulor: ended by SIGTERM; the unsaved data set is lost (no rescue file could "
                 "be written in /w: File too large)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EndOfRunReport("ended by SIGTERM", c.rescue), c.report);
  }
}

class RescueOnDiskTest : public testing::ScratchDirectoryTest {
 protected:
  RescueOnDiskTest() : ScratchDirectoryTest("tabulor-rescue") {}

  HeadlessTerminal terminal_;
  RecordingPrinter printer_;
  PosixFileStore files_;
  Program program_{terminal_, printer_, files_};
};

// Under a file-size limit the rescue of a hang-up used to be cut off, and the cut file loaded
// later, without complaint, as half the records. Now it is written whole or not at all; the
// child leaves SIGXFSZ as it finds it.
TEST_F(RescueOnDiskTest, AFileSizeLimitWritesNoRescueRatherThanAPartOfOne) {
  ChangedDataSet(program_, "CLASS", 200);
  ASSERT_GT(FormatDataSetFile(program_.data).size(), 8192u);
  // In children, since the rescue goes to the current directory.
  auto rescueUnderALimit = [&](rlim_t bytes, bool written) {
    if (::chdir(directory_.c_str()) != 0) std::exit(2);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    RescueOutcome rescue = RescueUnsavedWork(program_);
    bool lost =
        rescue.written.empty() && rescue.failure.find("File too large") != std::string::npos;
    std::exit((written ? rescue.written == "CLASS~1" : lost) ? 0 : 1);
  };
  EXPECT_EXIT(rescueUnderALimit(8192, false), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 0);

  EXPECT_EXIT(rescueUnderALimit(RLIM_INFINITY, true), ::testing::ExitedWithCode(0), "");
  std::optional<std::string> bytes = files_.ReadWhole(Path("CLASS~1"));
  ASSERT_TRUE(bytes);
  DataSetFileCheck check = CheckDataSetFile(*bytes);
  EXPECT_EQ(check.refusal, "");
  EXPECT_EQ(check.file.RecordLineCount, 200);
}

// On disk: the permission bits of the file the data set came from, whatever the umask, or 600
// when there is none (the child sets the umask, and the rescue goes to its current directory).
TEST_F(RescueOnDiskTest, TheRescueFileTakesThePermissionsOfItsSource) {
  struct Case {
    std::string typed;
    mode_t source;  // 0: no such file
    mode_t umask;
    mode_t rescue;
  };
  const Case cases[] = {
      {.typed = "SECRET", .source = 0600, .umask = 0, .rescue = 0600},
      {.typed = "SHARED", .source = 0664, .umask = 077, .rescue = 0664},
      {.typed = "GONE", .source = 0, .umask = 0, .rescue = 0600},
      {.typed = "", .source = 0, .umask = 022, .rescue = 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (c.source != 0) {
      ASSERT_TRUE(files_.ReplaceWhole(Path(c.typed), "saved"));
      ASSERT_EQ(::chmod(Path(c.typed).c_str(), c.source), 0);
    }
    ChangedDataSet(program_, c.typed);
    auto rescue = [&] {
      if (::chdir(directory_.c_str()) != 0) std::exit(2);
      ::umask(c.umask);
      RescueOutcome outcome = RescueUnsavedWork(program_);
      struct stat info {};
      if (::stat(outcome.written.c_str(), &info) != 0) std::exit(3);
      std::exit((info.st_mode & 0777) == c.rescue ? 0 : 1);
    };
    EXPECT_EXIT(rescue(), ::testing::ExitedWithCode(0), "");
    program_.data = DataSet();
  }
}

}  // namespace
}  // namespace tabulor
