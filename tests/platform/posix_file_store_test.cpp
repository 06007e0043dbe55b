#include "platform/posix_file_store.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "other_users.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

namespace fs = std::filesystem;

using testing::kNobody;
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

const std::string kOld = "N   \r\nAGE \r\n--- \r\n 42" + std::string(72, ' ') + "\r\n";

// Every case runs on the store of the program (writes synced) and on that of the commands
// (syncWrites false), which must behave the same in everything but waiting for the disk.
class PosixFileStoreTest : public testing::ScratchDirectoryTest,
                           public ::testing::WithParamInterface<bool> {
 protected:
  PosixFileStoreTest() : ScratchDirectoryTest("tabulor-files"), files_(GetParam()) {}

  int FilesInDirectory() const {
    return static_cast<int>(std::distance(fs::directory_iterator(directory_), {}));
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  mode_t Mode(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::lstat(Path(name).c_str(), &info), 0) << name;
    return info.st_mode;
  }

  PosixFileStore files_;
};

// Runs check in a child process without the superuser's right to ignore permissions (the tests
// may run as root).
void ExpectInUnprivilegedChild(const std::function<bool()>& check) {
  testing::ExpectAsUser(kNobody, [&] { return check() ? std::string() : "the check failed"; });
}

// Gives the file to the child of ExpectInUnprivilegedChild.
void GiveToChild(const std::string& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  }
}

TEST_P(PosixFileStoreTest, ReplaceWholeWritesAndReplacesWithoutLeavingATemporaryFile) {
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "first\r\n"));
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "second\r\n"));
  EXPECT_EQ(files_.ReadWhole(Path("DATA1")), "second\r\n");
  EXPECT_EQ(FilesInDirectory(), 1);
}

// The commands' store waits for no disk and still replaces and creates files whole.
TEST_P(PosixFileStoreTest, WithoutSyncTheSameFilesResult) {
  PosixFileStore quick(/*syncWrites=*/false);
  ASSERT_TRUE(quick.ReplaceWhole(Path("DATA1"), "first\r\n"));
  ASSERT_TRUE(quick.ReplaceWhole(Path("DATA1"), "second\r\n"));
  EXPECT_EQ(quick.ReadWhole(Path("DATA1")), "second\r\n");
  EXPECT_FALSE(quick.CreateNew(Path("DATA1"), "lost"));
  EXPECT_TRUE(quick.CreateNew(Path("DATA2"), "new"));
  EXPECT_EQ(quick.ReadWhole(Path("DATA2")), "new");
  // A write that fails leaves the old file as it was.
  EXPECT_FALSE(quick.ReplaceWhole(Path("missing/DATA1"), "lost"));
  EXPECT_EQ(quick.ReadWhole(Path("DATA1")), "second\r\n");
  EXPECT_EQ(FilesInDirectory(), 2);
}

TEST_P(PosixFileStoreTest, FailuresAreReportedAndChangeNothing) {
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "kept"));
  EXPECT_FALSE(files_.ReplaceWhole(Path("missing/DATA1"), "lost"));  // no such directory
  EXPECT_FALSE(files_.ReplaceWhole("", "lost"));
  EXPECT_FALSE(files_.CreateNew(Path("DATA1"), "lost"));  // never over an existing file
  EXPECT_EQ(files_.ReadWhole(Path("DATA1")), "kept");
  EXPECT_EQ(files_.ReadWhole(Path("nothing")), std::nullopt);
  EXPECT_EQ(files_.ReadWhole(directory_.string()), std::nullopt);  // a directory is no file
  EXPECT_EQ(FilesInDirectory(), 1);
}

// Everything a typed name can lead to. Reads must come back at once: a FIFO without a writer
// used to hang the open for good.
TEST_P(PosixFileStoreTest, ReadSaysWhyAFileCannotBeTaken) {
  Write("DATA1", kOld);
  Write("LIMIT", std::string(kLargestFile, 'x'));
  Write("BIG", std::string(kLargestFile + 1, 'x'));
  fs::create_directory(Path("DIR"));
  ASSERT_EQ(::mkfifo(Path("FIFO").c_str(), 0644), 0);
  fs::create_symlink("LOOP2", Path("LOOP1"));
  fs::create_symlink("LOOP1", Path("LOOP2"));
  fs::create_symlink("DATA1", Path("LINK"));
  fs::create_symlink("GONE", Path("DANGLING"));
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  Path("SOCK").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  struct Case {
    std::string path;
    FileProblem problem;
  };
  const Case cases[] = {
      {.path = Path("DATA1"), .problem = FileProblem::kNone},
      {.path = Path("LINK"), .problem = FileProblem::kNone},
      {.path = Path("LIMIT"), .problem = FileProblem::kNone},
      {.path = Path("NOTHING"), .problem = FileProblem::kNotFound},
      {.path = Path("DANGLING"), .problem = FileProblem::kNotFound},
      {.path = Path("DATA1/X"), .problem = FileProblem::kNotFound},
      {.path = Path("BIG"), .problem = FileProblem::kTooLarge},
      {.path = Path("DIR"), .problem = FileProblem::kIsDirectory},
      {.path = Path("FIFO"), .problem = FileProblem::kIsPipe},
      {.path = Path("SOCK"), .problem = FileProblem::kIsSocket},
      {.path = "/dev/null", .problem = FileProblem::kIsDevice},
      {.path = Path("LOOP1"), .problem = FileProblem::kLinkLoop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FileContent content = files_.Read(c.path);
    EXPECT_EQ(content.status.problem, c.problem);
    EXPECT_EQ(content.bytes.empty(), c.problem != FileProblem::kNone);
  }
  ::close(sock);
}

TEST_P(PosixFileStoreTest, AFileWithoutReadPermissionCannotBeRead) {
  Write("SECRET", kOld);
  ASSERT_EQ(::chmod(Path("SECRET").c_str(), 0), 0);
  ExpectInUnprivilegedChild(
      [&] { return files_.Read(Path("SECRET")).status.problem == FileProblem::kCannotRead; });
}

// Saving by a temporary file and rename replaced a read-only file, turned a link into a file of
// its own and dropped the permission bits.
TEST_P(PosixFileStoreTest, ReplaceKeepsLinksModesAndReadOnlyFiles) {
  fs::create_directory(Path("real"));
  Write("real/DATA1", kOld);
  fs::create_symlink("real/DATA1", Path("LINK"));
  ASSERT_TRUE(files_.Replace(Path("LINK"), "new").Ok());
  EXPECT_TRUE(fs::is_symlink(Path("LINK")));
  EXPECT_EQ(files_.ReadWhole(Path("real/DATA1")), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("real")), {}), 1);

  // A link to a name that does not exist yet makes the file it names.
  fs::create_symlink("real/NEW", Path("AHEAD"));
  ASSERT_TRUE(files_.Replace(Path("AHEAD"), "made").Ok());
  EXPECT_TRUE(fs::is_symlink(Path("AHEAD")));
  EXPECT_EQ(files_.ReadWhole(Path("real/NEW")), "made");

  Write("SHARED", kOld);
  ASSERT_EQ(::chmod(Path("SHARED").c_str(), 0640), 0);
  ASSERT_TRUE(files_.Replace(Path("SHARED"), "new").Ok());
  EXPECT_EQ(Mode("SHARED") & 07777, 0640u);
  EXPECT_TRUE(S_ISREG(Mode("SHARED")));

  Write("LOCKED", kOld);
  ASSERT_EQ(::chmod(Path("LOCKED").c_str(), 0444), 0);
  EXPECT_EQ(files_.Replace(Path("LOCKED"), "lost").problem, FileProblem::kReadOnly);
  EXPECT_EQ(files_.ReadWhole(Path("LOCKED")), kOld);
  EXPECT_EQ(Mode("LOCKED") & 07777, 0444u);
}

TEST_P(PosixFileStoreTest, ReplaceRefusesWhatIsNoRegularFile) {
  fs::create_directory(Path("DIR"));
  ASSERT_EQ(::mkfifo(Path("FIFO").c_str(), 0644), 0);
  fs::create_symlink("LOOP2", Path("LOOP1"));
  fs::create_symlink("LOOP1", Path("LOOP2"));
  struct Case {
    std::string name;
    FileProblem problem;
  };
  const Case cases[] = {
      {.name = "DIR", .problem = FileProblem::kIsDirectory},
      {.name = "FIFO", .problem = FileProblem::kIsPipe},
      {.name = "LOOP1", .problem = FileProblem::kLinkLoop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files_.Replace(Path(c.name), kOld).problem, c.problem);
  }
  EXPECT_TRUE(fs::is_directory(Path("DIR")));
  EXPECT_TRUE(fs::is_fifo(Path("FIFO")));
  EXPECT_EQ(FilesInDirectory(), 4);  // no temporary file left behind
}

// A writable file in a directory where no temporary file can be made: refused with that
// reason, and the file is whole.
TEST_P(PosixFileStoreTest, ADirectoryWithoutRoomForATemporaryFileIsRefused) {
  fs::create_directory(Path("closed"));
  Write("closed/DATA1", kOld);
  GiveToChild(Path("closed/DATA1"));
  ASSERT_EQ(::chmod(Path("closed").c_str(), 0555), 0);
  ExpectInUnprivilegedChild([&] {
    return files_.Replace(Path("closed/DATA1"), "lost").problem == FileProblem::kNoTemporary &&
           files_.ReadWhole(Path("closed/DATA1")) == kOld;
  });
  EXPECT_EQ(files_.ReadWhole(Path("closed/DATA1")), kOld);
  ::chmod(Path("closed").c_str(), 0755);
}

TEST_P(PosixFileStoreTest, CreateNeverReplacesAndLeavesNothingElse) {
  ASSERT_TRUE(files_.Create(Path("RESCUE~1"), kOld).Ok());
  EXPECT_EQ(files_.ReadWhole(Path("RESCUE~1")), kOld);
  EXPECT_EQ(files_.Create(Path("RESCUE~1"), "other").problem, FileProblem::kExists);
  fs::create_symlink("GONE", Path("DANGLING"));
  EXPECT_EQ(files_.Create(Path("DANGLING"), "other").problem, FileProblem::kExists);
  EXPECT_FALSE(fs::exists(Path("GONE")));
  EXPECT_EQ(files_.ReadWhole(Path("RESCUE~1")), kOld);
  EXPECT_EQ(FilesInDirectory(), 2);
}

// A limit on the size of the files a process may write, set in a child that leaves SIGXFSZ
// as it finds it (its default action ends the process): every write that would pass the
// limit fails instead, nothing half-written is left, and an earlier file is whole.
TEST_P(PosixFileStoreTest, AFileSizeLimitFailsTheWriteAndLeavesEarlierFilesWhole) {
  const std::string path = Path("DATA1");
  ASSERT_TRUE(files_.ReplaceWhole(path, kOld));
  auto writeUnderALimit = [&] {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string tooBig(8192, 'x');
    FileStatus replaced = files_.Replace(path, tooBig);
    FileStatus created = files_.Create(Path("RESCUE~1"), tooBig);
    bool fits = files_.Replace(Path("SMALL"), "fits").Ok();
    std::exit(replaced.problem == FileProblem::kWriteFailed && replaced.error == EFBIG &&
                      created.problem == FileProblem::kWriteFailed && created.error == EFBIG && fits
                  ? 0
                  : 1);
  };
  EXPECT_EXIT(writeUnderALimit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(files_.ReadWhole(path), kOld);
  EXPECT_FALSE(fs::exists(Path("RESCUE~1")));
  EXPECT_EQ(files_.ReadWhole(Path("SMALL")), "fits");
  EXPECT_EQ(FilesInDirectory(), 2);
}

INSTANTIATE_TEST_SUITE_P(SyncedAndNot, PosixFileStoreTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& synced) {
                           return synced.param ? "Synced" : "NotSynced";
                         });

}  // namespace
}  // namespace tabulor
