// Files of other users: their owners and groups are kept or the write refused, and a link that
// another user planted in a shared directory is not followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "other_users.hpp"
#include "platform/posix_file_store.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

namespace fs = std::filesystem;
using testing::kNobody;
using testing::kStranger;

const std::string kOld = "N   \r\nAGE \r\n--- \r\n 42" + std::string(72, ' ') + "\r\n";

std::string Problem(FileProblem problem) {
  return std::to_string(static_cast<int>(problem));
}

class OtherUsersTest : public testing::ScratchDirectoryTest {
 protected:
  OtherUsersTest() : ScratchDirectoryTest("tabulor-users") {}

  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    if (!testing::RunningAsRoot()) GTEST_SKIP() << "needs root, to act as two other users";
    // Others must reach the files inside.
    fs::permissions(directory_, fs::perms(0755));
  }

  void Write(const std::string& name, const std::string& bytes, uid_t owner, gid_t group,
             mode_t mode) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    ASSERT_EQ(::chown(Path(name).c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
  }

  void Directory(const std::string& name, uid_t owner, mode_t mode) const {
    fs::create_directory(Path(name));
    ASSERT_EQ(::chown(Path(name).c_str(), owner, owner), 0);
    ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
  }

  void Link(const std::string& name, const std::string& target, uid_t owner) const {
    fs::create_symlink(target, Path(name));
    ASSERT_EQ(::lchown(Path(name).c_str(), owner, owner), 0);
  }

  struct stat Stat(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::lstat(Path(name).c_str(), &info), 0) << name;
    return info;
  }

  PosixFileStore files_;
};

// Replacing by rename made the new file the writer's: another user's writable file changed its
// owner without a word. Now the owner and group stay, or the write is refused and the file is
// as it was. The superuser can give the new file any owner, so for it they always stay.
TEST_F(OtherUsersTest, AReplacedFileKeepsItsOwnerAndGroupOrIsRefused) {
  Directory("shared", kNobody, 0777);
  struct Case {
    std::string what;
    uid_t owner;
    gid_t group;
    FileProblem problem;
  };
  const Case cases[] = {
      {.what = "the user's own", .owner = kNobody, .group = kNobody, .problem = FileProblem::kNone},
      {.what = "another user's",
       .owner = kStranger,
       .group = kStranger,
       .problem = FileProblem::kOtherOwner},
      {.what = "the user's, of a group not the user's",
       .owner = kNobody,
       .group = 0,
       .problem = FileProblem::kOtherGroup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "shared/DATA1";
    Write(name, kOld, c.owner, c.group, 0666);
    testing::ExpectAsUser(kNobody, [&]() -> std::string {
      FileStatus status = files_.Replace(Path(name), "new");
      if (status.problem != c.problem) return "problem " + Problem(status.problem);
      return "";
    });
    struct stat info = Stat(name);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(files_.ReadWhole(Path(name)), c.problem == FileProblem::kNone ? "new" : kOld);
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("shared")), {}), 1);

    // The superuser keeps them by giving them to the new file.
    Write(name, kOld, c.owner, c.group, 0664);
    ASSERT_TRUE(files_.Replace(Path(name), "by root").Ok());
    info = Stat(name);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    fs::remove(Path(name));
  }
}

// Save followed a link that another user had planted in a shared temporary directory and
// replaced the file it led to, the user's own, elsewhere. In a sticky, world-writable
// directory a link is followed only when the user or the directory's owner made it; a link
// elsewhere is followed as before.
TEST_F(OtherUsersTest, ALinkPlantedInASharedDirectoryIsNotFollowed) {
  Directory("home", kNobody, 0755);
  Directory("sticky", 0, 01777);  // like /tmp: owned by root
  Directory("open", 0, 0777);     // world-writable, not sticky
  Directory("group", 0, 01775);   // sticky, not world-writable
  struct Case {
    std::string link;
    uid_t owner;
    FileProblem problem;
  };
  const Case cases[] = {
      {.link = "sticky/MINE", .owner = kNobody, .problem = FileProblem::kNone},
      {.link = "sticky/OWNERS", .owner = 0, .problem = FileProblem::kNone},
      {.link = "sticky/PLANTED", .owner = kStranger, .problem = FileProblem::kPlantedLink},
      {.link = "open/PLANTED", .owner = kStranger, .problem = FileProblem::kNone},
      {.link = "group/PLANTED", .owner = kStranger, .problem = FileProblem::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    Write("home/DATA1", kOld, kNobody, kNobody, 0644);
    Link(c.link, Path("home/DATA1"), c.owner);
    testing::ExpectAsUser(kNobody, [&]() -> std::string {
      FileContent read = files_.Read(Path(c.link));
      if (read.status.problem != c.problem) return "read: problem " + Problem(read.status.problem);
      FileStatus replaced = files_.Replace(Path(c.link), "new");
      if (replaced.problem != c.problem) return "replace: problem " + Problem(replaced.problem);
      return "";
    });
    EXPECT_EQ(files_.ReadWhole(Path("home/DATA1")), c.problem == FileProblem::kNone ? "new" : kOld);
    EXPECT_TRUE(fs::is_symlink(Path(c.link)));
    EXPECT_EQ(Stat("home/DATA1").st_uid, kNobody);
  }

  // A planted link to a file that does not exist yet would have made it; a planted link to a
  // directory leads no path through it.
  Link("sticky/AHEAD", Path("home/NEW"), kStranger);
  Link("sticky/WAY", Path("home"), kStranger);
  testing::ExpectAsUser(kNobody, [&]() -> std::string {
    if (files_.Replace(Path("sticky/AHEAD"), "made").problem != FileProblem::kPlantedLink) {
      return "AHEAD was followed";
    }
    if (files_.Replace(Path("sticky/WAY/DATA1"), "new").problem != FileProblem::kPlantedLink) {
      return "WAY was followed";
    }
    return "";
  });
  EXPECT_FALSE(fs::exists(Path("home/NEW")));
  EXPECT_EQ(files_.ReadWhole(Path("home/DATA1")), "new");  // as the last case left it
}

}  // namespace
}  // namespace tabulor
