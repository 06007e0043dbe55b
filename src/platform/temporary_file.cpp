#include "platform/temporary_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>

#include <array>
#include <cerrno>
#include <climits>
#include <vector>

namespace tabulor {
namespace {

constexpr std::string_view kMark = ".tabulor-";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The dot, the mark and the random part leave this much of a file name for NAME.
constexpr std::size_t kNameRoom = NAME_MAX - 1 - kMark.size() - kRandomLength;
constexpr int kAttempts = 100;

std::string_view NamePart(std::string_view name) {
  return name.substr(0, kNameRoom);
}

std::string RandomPart() {
  std::array<unsigned char, kRandomLength> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    // Only a kernel without getrandom gets here; the exclusive create still keeps the file ours.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mixed =
        static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(::getpid()) << 20);
    for (unsigned char& byte : bytes) {
      byte = static_cast<unsigned char>(mixed);
      mixed = mixed * 6364136223846793005UL + 1442695040888963407UL;
    }
  }
  std::string part;
  for (unsigned char byte : bytes) {
    part.push_back(kLettersAndDigits[byte % kLettersAndDigits.size()]);
  }
  return part;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

TemporaryFile::TemporaryFile(int directory, const std::string& name, FileStatus& status)
    : directory_(directory) {
  status = {};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string candidate = "." + std::string(NamePart(name)) + std::string(kMark) + RandomPart();
    Descriptor file(::openat(directory, candidate.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.Valid()) {
      if (errno == EEXIST) continue;
      if (errno == EACCES || errno == EPERM || errno == EROFS) {
        status = {FileProblem::kNoTemporary, errno};
      } else {
        status = {FileProblem::kWriteFailed, errno};
      }
      return;
    }
    // Another run's RemoveLeftovers may have opened the file before it was locked: it then holds
    // the lock or has removed the name, and a new name is taken.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || info.st_nlink == 0) continue;
    lock_ = Descriptor(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    if (!lock_.Valid()) {
      status = {FileProblem::kWriteFailed, errno};
      ::unlinkat(directory, candidate.c_str(), 0);
      return;
    }
    name_ = std::move(candidate);
    file_ = std::move(file);
    return;
  }
  status = {FileProblem::kWriteFailed, EEXIST};
}

TemporaryFile::~TemporaryFile() {
  if (!name_.empty() && !named_) ::unlinkat(directory_, name_.c_str(), 0);
}

int TemporaryFile::Write(std::string_view bytes, bool sync) {
  int error = 0;
  while (!bytes.empty()) {
    ssize_t n = ::write(file_.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    // A short write with no error is the file-size limit or a full disk reached; the next write
    // says which.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (error == 0 && sync && ::fsync(file_.get()) != 0) error = errno;
  if (!file_.Close() && error == 0) error = errno;
  return error;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view name) {
  std::string_view part = NamePart(name);
  if (entry.size() != 1 + part.size() + kMark.size() + kRandomLength) return false;
  if (entry.front() != '.' || entry.substr(1, part.size()) != part) return false;
  if (entry.substr(1 + part.size(), kMark.size()) != kMark) return false;
  return entry.substr(1 + part.size() + kMark.size()).find_first_not_of(kLettersAndDigits) ==
         std::string_view::npos;
}

void RemoveLeftovers(int directory, const std::string& name) {
  int listingFd = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listingFd < 0) return;
  DIR* listing = ::fdopendir(listingFd);
  if (listing == nullptr) {
    ::close(listingFd);
    return;
  }
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryNameOf(entry->d_name, name)) candidates.emplace_back(entry->d_name);
  }
  ::closedir(listing);

  for (const std::string& candidate : candidates) {
    Descriptor file(::openat(directory, candidate.c_str(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid()) continue;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    // A write going on holds its lock; a killed one holds none.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name may have been given to the finished file meanwhile.
    struct stat named {};
    if (::fstatat(directory, candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(info, named)) {
      ::unlinkat(directory, candidate.c_str(), 0);
    }
  }
}

}  // namespace tabulor
