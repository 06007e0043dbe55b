// Replacing a file whole: a kill at any step, several processes at once, and the temporary
// files that killed runs leave.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "other_users.hpp"
#include "platform/posix_file_store.hpp"
#include "platform/temporary_file.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

namespace fs = std::filesystem;

// The n-th of a few contents, each of its own length, so a part of one is none of them.
std::string Content(int n) {
  return std::string(static_cast<std::size_t>(100 + 997 * n), static_cast<char>('a' + n)) + "\r\n";
}

bool IsOneOfTheContents(const std::string& bytes, int count) {
  for (int n = 0; n < count; ++n) {
    if (bytes == Content(n)) return true;
  }
  return false;
}

// Every case runs on the program's store (writes synced) and on the commands' (not synced).
class FileReplacementTest : public testing::ScratchDirectoryTest,
                            public ::testing::WithParamInterface<bool> {
 protected:
  FileReplacementTest() : ScratchDirectoryTest("tabulor-replace"), files_(GetParam()) {}

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  int Leftovers(const std::string& name) const {
    int count = 0;
    for (const std::string& entry : Entries()) {
      if (IsTemporaryNameOf(entry, name)) ++count;
    }
    return count;
  }

  PosixFileStore files_;
};

// A run killed at each step of a write: before the rename the old file is there whole, from it
// on the new one; the temporary file left behind goes with the next write of the same name.
TEST_P(FileReplacementTest, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  struct Case {
    ReplaceStep step;
    bool replaced;
    int leftovers;
  };
  const Case cases[] = {
      {.step = ReplaceStep::kTemporaryMade, .replaced = false, .leftovers = 1},
      {.step = ReplaceStep::kWritten, .replaced = false, .leftovers = 1},
      {.step = ReplaceStep::kOwnerAndModeSet, .replaced = false, .leftovers = 1},
      {.step = ReplaceStep::kRenamed, .replaced = true, .leftovers = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    const std::string path = Path("DATA1");
    Write("DATA1", Content(0));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    auto killedAtTheStep = [&] {
      files_.WatchSteps([&](ReplaceStep step) {
        if (step == c.step) ::raise(SIGKILL);
      });
      files_.Replace(path, Content(1));
      std::exit(0);
    };
    EXPECT_EXIT(killedAtTheStep(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files_.ReadWhole(path), Content(c.replaced ? 1 : 0));
    EXPECT_EQ(Leftovers("DATA1"), c.leftovers);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    ASSERT_TRUE(files_.Replace(path, Content(2)).Ok());
    EXPECT_EQ(files_.ReadWhole(path), Content(2));
    EXPECT_EQ(Entries(), std::vector<std::string>{"DATA1"});
  }
}

// The same for a new file, as the rescue and the commands without --force make it: the name is
// missing or holds the whole file.
TEST_P(FileReplacementTest, AKillAtAnyStepOfCreateLeavesNoFileOrTheWholeFile) {
  for (ReplaceStep step : {ReplaceStep::kTemporaryMade, ReplaceStep::kWritten,
                           ReplaceStep::kOwnerAndModeSet, ReplaceStep::kRenamed}) {
    SCOPED_TRACE(static_cast<int>(step));
    const std::string path = Path("RESCUE~1");
    auto killedAtTheStep = [&] {
      files_.WatchSteps([&](ReplaceStep reached) {
        if (reached == step) ::raise(SIGKILL);
      });
      files_.Create(path, Content(1));
      std::exit(0);
    };
    EXPECT_EXIT(killedAtTheStep(), ::testing::KilledBySignal(SIGKILL), "");
    bool named = step == ReplaceStep::kRenamed;
    EXPECT_EQ(files_.ReadWhole(path), named ? std::optional(Content(1)) : std::nullopt);
    if (!named) {
      EXPECT_EQ(Leftovers("RESCUE~1"), 1);
      ASSERT_TRUE(files_.Create(path, Content(2)).Ok());
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"RESCUE~1"});
    fs::remove(path);
  }
}

// import --force, killed at random moments 3,000 times, left the name missing 10 times: the old
// file was moved aside before the new one was renamed in.
TEST_P(FileReplacementTest, KillsAtRandomMomentsNeverLeaveTheNameMissingOrPartial) {
  const std::string path = Path("DATA1");
  Write("DATA1", Content(0));
  std::mt19937 delays(20240611);  // fixed: a failure can be run again as it was
  std::uniform_int_distribution<int> microseconds(0, 3000);
  for (int round = 0; round < 150; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PosixFileStore store(GetParam());
      for (int n = 1;; n = n % 3 + 1) {
        store.Replace(path, Content(n));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(delays)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    FileContent content = files_.Read(path);
    ASSERT_TRUE(content.status.Ok())
        << "round " << round << ": problem " << static_cast<int>(content.status.problem);
    ASSERT_TRUE(IsOneOfTheContents(content.bytes, 4))
        << "round " << round << ": " << content.bytes.size() << " bytes";
  }
  ASSERT_TRUE(files_.Replace(path, Content(0)).Ok());
  EXPECT_EQ(Entries(), std::vector<std::string>{"DATA1"});
}

// Several processes replace one name again and again while another reads it: every read finds
// a whole file, and no write or read reports a problem it did not meet (concurrent exports said
// "not found", imports "is read-only").
TEST_P(FileReplacementTest, ConcurrentReplacesAndReadsMeetOnlyWholeFilesAndNoProblem) {
  constexpr int kWriters = 4;
  const int rounds = GetParam() ? 30 : 300;
  const std::string path = Path("DATA1");
  Write("DATA1", Content(0));
  std::vector<pid_t> children;
  for (int writer = 1; writer <= kWriters; ++writer) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PosixFileStore store(GetParam());
      for (int round = 0; round < rounds; ++round) {
        FileStatus status = store.Replace(path, Content(writer));
        if (!status.Ok()) _exit(10 + static_cast<int>(status.problem));
      }
      _exit(0);
    }
    children.push_back(child);
  }
  pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    PosixFileStore store(GetParam());
    for (int round = 0; round < 2000; ++round) {
      FileContent content = store.Read(path);
      if (!content.status.Ok()) _exit(10 + static_cast<int>(content.status.problem));
      if (!IsOneOfTheContents(content.bytes, kWriters + 1)) _exit(9);
    }
    _exit(0);
  }
  children.push_back(reader);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 9: a part of a file; 10 + n: FileProblem n.
    EXPECT_EQ(WEXITSTATUS(status), 0) << (child == reader ? "the reader" : "a writer");
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"DATA1"});
}

// What a write takes for a leftover of its name, and removes: nothing else, whatever its name
// or kind. A live write holds its temporary file locked.
TEST_P(FileReplacementTest, OnlyTheUnlockedTemporaryFilesOfTheSameNameAreRemoved) {
  Write("VICTIM", "keep");
  Write(".DATA1.tabulor-Ab3dE9", "left by a killed run");
  Write(".DATA1.tabulor-Zz9Zz9", "a write going on");
  Descriptor live(::open(Path(".DATA1.tabulor-Zz9Zz9").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(live.get(), LOCK_EX), 0);
  const std::vector<std::string> kept = {
      ".DATA1.tabulor-abcde",       // too short
      ".DATA1.tabulor-abcdefg",     // too long
      ".DATA1.tabulor-abc-ef",      // not letters and digits
      "DATA1.tabulor-abcdef",       // not hidden
      ".DATA2.tabulor-abcdef",      // another name's
      ".DATA.tabulor-abcdef",       // a shorter name's
      ".DATA1.tabulor-abcdef.old",  // more after it
      ".tabulor-1234-0.tmp",        // the earlier pattern, which names no file
  };
  for (const std::string& name : kept)
    Write(name, "keep");
  fs::create_directory(Path(".DATA1.tabulor-dir123"));
  fs::create_symlink("VICTIM", Path(".DATA1.tabulor-link12"));
  ASSERT_EQ(::mkfifo(Path(".DATA1.tabulor-fifo12").c_str(), 0600), 0);
  if (testing::RunningAsRoot()) {
    Write(".DATA1.tabulor-other1", "another user's");
    ASSERT_EQ(
        ::chown(Path(".DATA1.tabulor-other1").c_str(), testing::kStranger, testing::kStranger), 0);
  }
  std::vector<std::string> before = Entries();

  ASSERT_TRUE(files_.Replace(Path("DATA1"), Content(1)).Ok());
  std::vector<std::string> expected = before;
  std::erase(expected, ".DATA1.tabulor-Ab3dE9");
  expected.insert(std::lower_bound(expected.begin(), expected.end(), "DATA1"), "DATA1");
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(files_.ReadWhole(Path("VICTIM")), "keep");

  // Once the write going on has ended, its file is a leftover too.
  live.Close();
  ASSERT_TRUE(files_.Replace(Path("DATA1"), Content(2)).Ok());
  EXPECT_FALSE(fs::exists(Path(".DATA1.tabulor-Zz9Zz9")));
}

// The temporary name keeps what it can of a long name and still fits a file name.
TEST_P(FileReplacementTest, ALongNameHasATemporaryFileAndItsLeftoversGo) {
  const std::string name(250, 'L');
  const std::string leftover = "." + name.substr(0, 239) + ".tabulor-Ab3dE9";
  ASSERT_TRUE(IsTemporaryNameOf(leftover, name));
  Write(leftover, "left");
  ASSERT_TRUE(files_.Replace(Path(name), Content(1)).Ok());
  EXPECT_EQ(files_.ReadWhole(Path(name)), Content(1));
  EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

// While it is written, the temporary file is the user's alone (no one else can open it, read
// a part or hold its lock); it takes the old file's permissions only before its rename.
TEST_P(FileReplacementTest, TheTemporaryFileIsOwnerOnlyUntilItIsComplete) {
  const std::string path = Path("DATA1");
  Write("DATA1", Content(0));
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  std::vector<std::string> seen;
  files_.WatchSteps([&](ReplaceStep step) {
    for (const std::string& entry : Entries()) {
      if (!IsTemporaryNameOf(entry, "DATA1")) continue;
      auto mode = static_cast<unsigned>(fs::status(Path(entry)).permissions());
      seen.push_back(std::to_string(static_cast<int>(step)) + ":" + std::to_string(mode));
    }
  });
  ASSERT_TRUE(files_.Replace(path, Content(1)).Ok());
  // 0600 is 384, 0644 is 420; after the rename there is no temporary file.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:384", "1:384", "2:420"}));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
}

// Temporary names are drawn at random: two writes of the same name use different ones.
TEST_P(FileReplacementTest, TemporaryNamesAreNotPredictable) {
  std::vector<std::string> names;
  files_.WatchSteps([&](ReplaceStep step) {
    if (step != ReplaceStep::kTemporaryMade) return;
    for (const std::string& entry : Entries()) {
      if (IsTemporaryNameOf(entry, "DATA1")) names.push_back(entry);
    }
  });
  for (int n = 0; n < 20; ++n) {
    ASSERT_TRUE(files_.Replace(Path("DATA1"), Content(n % 3)).Ok());
  }
  ASSERT_EQ(names.size(), 20u);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

INSTANTIATE_TEST_SUITE_P(SyncedAndNot, FileReplacementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& synced) {
                           return synced.param ? "Synced" : "NotSynced";
                         });

}  // namespace
}  // namespace tabulor
