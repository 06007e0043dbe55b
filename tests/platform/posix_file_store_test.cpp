#include "platform/posix_file_store.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

namespace fs = std::filesystem;

class PosixFileStoreTest : public testing::ScratchDirectoryTest {
 protected:
  PosixFileStoreTest() : ScratchDirectoryTest("tabulor-files") {}

  int FilesInDirectory() const {
    return static_cast<int>(std::distance(fs::directory_iterator(directory_), {}));
  }

  PosixFileStore files_;
};

TEST_F(PosixFileStoreTest, ReplaceWholeWritesAndReplacesWithoutLeavingATemporaryFile) {
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "first\r\n"));
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "second\r\n"));
  EXPECT_EQ(files_.ReadWhole(Path("DATA1")), "second\r\n");
  EXPECT_EQ(FilesInDirectory(), 1);
}

// The commands' store waits for no disk and removes the old file before renaming the new one.
TEST_F(PosixFileStoreTest, WithoutSyncTheSameFilesResult) {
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

TEST_F(PosixFileStoreTest, FailuresAreReportedAndChangeNothing) {
  ASSERT_TRUE(files_.ReplaceWhole(Path("DATA1"), "kept"));
  EXPECT_FALSE(files_.ReplaceWhole(Path("missing/DATA1"), "lost"));  // no such directory
  EXPECT_FALSE(files_.ReplaceWhole("", "lost"));
  EXPECT_FALSE(files_.CreateNew(Path("DATA1"), "lost"));  // never over an existing file
  EXPECT_EQ(files_.ReadWhole(Path("DATA1")), "kept");
  EXPECT_EQ(files_.ReadWhole(Path("nothing")), std::nullopt);
  EXPECT_EQ(files_.ReadWhole(directory_.string()), std::nullopt);  // a directory is no file
  EXPECT_EQ(FilesInDirectory(), 1);
}

// A full disk, made in a child process by a limit on the size of the files it may write: the
// write of the new content fails, and the earlier file is still whole.
TEST_F(PosixFileStoreTest, AFullDiskLeavesThePreviousFileIntact) {
  const std::string path = Path("DATA1");
  const std::string old = "N   \r\nAGE \r\n--- \r\n 42" + std::string(72, ' ') + "\r\n";
  ASSERT_TRUE(files_.ReplaceWhole(path, old));
  // The store of the commands too, which removes the old file only once the new one is written.
  PosixFileStore quick(/*syncWrites=*/false);
  for (PosixFileStore* store : {&files_, &quick}) {
    auto writeOnAFullDisk = [&] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = 64;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      bool written = store->ReplaceWhole(path, std::string(4096, 'x'));
      bool intact = store->ReadWhole(path) == old;
      std::exit(!written && intact && FilesInDirectory() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(writeOnAFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(files_.ReadWhole(path), old);
  }
}

}  // namespace
}  // namespace tabulor
