#include "platform/posix_file_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/held_signals.hpp"

namespace tabulor {
namespace {

// Larger files are no data set or table the program could hold.
constexpr off_t kLargestFile = 1 << 20;
// As many links as the system itself follows before it calls them a loop.
constexpr int kLinkHops = 40;

FileStatus Problem(FileProblem problem, int error = errno) {
  return {problem, error};
}

// What stat or open failed with, as a reason to give the user.
FileStatus OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return Problem(FileProblem::kNotFound, error);
    case ELOOP:
      return Problem(FileProblem::kLinkLoop, error);
    case EISDIR:
      return Problem(FileProblem::kIsDirectory, error);
    case ENXIO:
      return Problem(FileProblem::kIsDevice, error);
    default:
      return Problem(FileProblem::kCannotRead, error);
  }
}

// Only a regular file is read or replaced: anything else could wait for ever or be destroyed.
FileStatus KindProblem(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return Problem(FileProblem::kIsDirectory, EISDIR);
  if (S_ISFIFO(info.st_mode)) return Problem(FileProblem::kIsPipe, 0);
  if (S_ISSOCK(info.st_mode)) return Problem(FileProblem::kIsSocket, 0);
  return Problem(FileProblem::kIsDevice, 0);
}

FileStatus ReadableProblem(const struct stat& info) {
  FileStatus kind = KindProblem(info);
  if (!kind.Ok()) return kind;
  if (info.st_size > kLargestFile) return Problem(FileProblem::kTooLarge, EFBIG);
  return {};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a write through path lands in: symbolic links followed, the last one possibly to a
// name that does not exist yet (writing through a dangling link makes its target).
FileStatus FollowLinks(std::string& path) {
  for (int hop = 0; hop < kLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return {};
      return errno == ELOOP ? Problem(FileProblem::kLinkLoop) : Problem(FileProblem::kWriteFailed);
    }
    if (!S_ISLNK(info.st_mode)) return {};
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return Problem(FileProblem::kWriteFailed);
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
  }
  return Problem(FileProblem::kLinkLoop, ELOOP);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write with no error is the file-size limit or a full disk reached; the next write
    // says which.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new file beside target that nobody else uses, written whole (and synced when sync is set);
// its name is left in temporary. Held signals: SIGXFSZ beyond the file-size limit must be an
// error, not the end.
FileStatus WriteTemporary(const std::string& target, std::string_view bytes, mode_t mode, bool sync,
                          std::string& temporary) {
  const std::string directory = DirectoryOf(target);
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = directory + "/.tabulor-" + std::to_string(::getpid()) + "-" +
                std::to_string(attempt) + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    temporary.clear();
    if (errno == EACCES || errno == EPERM || errno == EROFS) {
      return Problem(FileProblem::kNoTemporary);
    }
    return Problem(FileProblem::kWriteFailed);
  }
  Descriptor file(fd);
  int error = 0;
  if (!WriteAll(fd, bytes) || (sync && ::fsync(fd) != 0)) error = errno;
  if (!file.Close() && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    temporary.clear();
    return Problem(FileProblem::kWriteFailed, error);
  }
  return {};
}

// A regular file opened to be read, its descriptor in fd. The kind is judged before the file is
// opened: opening a device can have effects of its own.
FileStatus OpenToRead(const std::string& path, bool anySize, int& fd) {
  if (path.empty()) return Problem(FileProblem::kNotFound, ENOENT);
  auto problem = [anySize](const struct stat& info) {
    return anySize ? KindProblem(info) : ReadableProblem(info);
  };
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return OpenProblem(errno);
  if (FileStatus status = problem(info); !status.Ok()) return status;
  // O_NONBLOCK: should the name have been changed into a FIFO meanwhile, the open must not wait
  // for a writer; fstat below then refuses it.
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return OpenProblem(errno);
  FileStatus status = ::fstat(fd, &info) != 0 ? Problem(FileProblem::kCannotRead) : problem(info);
  if (!status.Ok()) {
    ::close(fd);
    fd = -1;
  }
  return status;
}

}  // namespace

FileContent PosixFileStore::Read(const std::string& path) {
  int fd = -1;
  if (FileStatus status = OpenToRead(path, /*anySize=*/false, fd); !status.Ok()) {
    return {"", status};
  }
  Descriptor file(fd);
  FileContent content;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {"", Problem(FileProblem::kCannotRead)};
    if (n == 0) break;
    content.bytes.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<off_t>(content.bytes.size()) > kLargestFile) {
      return {"", Problem(FileProblem::kTooLarge, EFBIG)};
    }
  }
  return content;
}

FileStatus PosixFileStore::ReadInParts(const std::string& path,
                                       const std::function<bool(std::string_view)>& part) {
  int fd = -1;
  if (FileStatus status = OpenToRead(path, /*anySize=*/true, fd); !status.Ok()) return status;
  Descriptor file(fd);
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Problem(FileProblem::kCannotRead);
    if (n == 0 || !part(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  return {};
}

FileStatus PosixFileStore::Replace(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Problem(FileProblem::kWriteFailed, ENOENT);
  std::string target = path;
  if (FileStatus followed = FollowLinks(target); !followed.Ok()) return followed;

  HeldSignals held{SIGXFSZ};
  mode_t mode = 0666;  // the process's umask applies to a new file
  struct stat info {};
  bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) return OpenProblem(errno);
  if (exists) {
    if (FileStatus kind = KindProblem(info); !kind.Ok()) return kind;
    // No write permission for anyone counts even for the superuser, who could write it anyway.
    if ((info.st_mode & 0222) == 0) return Problem(FileProblem::kReadOnly, EACCES);
    if (::access(target.c_str(), W_OK) != 0) return Problem(FileProblem::kReadOnly);
    mode = info.st_mode & 07777;
  }

  std::string temporary;
  if (FileStatus written = WriteTemporary(target, bytes, mode, syncWrites_, temporary);
      !written.Ok()) {
    return written;
  }
  if (exists) {
    // The umask made the new file's mode; the old file's owner and mode are what it keeps
    // (another owner only where the system allows it; chown may clear set-id bits, so it comes
    // first).
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
      int ignored = ::chown(temporary.c_str(), info.st_uid, info.st_gid);
      (void)ignored;
    }
    ::chmod(temporary.c_str(), mode);
  }
  // Renamed over an old file, ext4 starts writing the new one out at once, which is most of what
  // a short command's write costs. Without syncs the old file is moved aside first (never over
  // another file) and removed once the new one has its name, or put back if it cannot have it.
  std::string aside;
  if (exists && !syncWrites_) {
    aside = temporary + ".old";
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
      aside.clear();  // replaced in place, as with syncs
    }
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    int error = errno;
    if (!aside.empty()) ::rename(aside.c_str(), target.c_str());
    ::unlink(temporary.c_str());
    return Problem(FileProblem::kWriteFailed, error);
  }
  if (!aside.empty()) ::unlink(aside.c_str());
  if (syncWrites_) SyncDirectory(DirectoryOf(target));
  return {};
}

FileStatus PosixFileStore::Create(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Problem(FileProblem::kWriteFailed, ENOENT);
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return Problem(FileProblem::kExists, EEXIST);

  HeldSignals held{SIGXFSZ};
  std::string temporary;
  if (FileStatus written = WriteTemporary(path, bytes, 0666, syncWrites_, temporary);
      !written.Ok()) {
    return written;
  }
  // link() and renameat2 with RENAME_NOREPLACE both refuse an existing name, so a file made
  // meanwhile by another process is never replaced; only the whole file ever carries the name.
  FileStatus status;
  if (::link(temporary.c_str(), path.c_str()) == 0) {
    ::unlink(temporary.c_str());
  } else if (errno == EEXIST) {
    status = Problem(FileProblem::kExists);
    ::unlink(temporary.c_str());
  } else if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) !=
             0) {
    // A file system without hard links, and no rename that refuses to replace.
    status = Problem(errno == EEXIST ? FileProblem::kExists : FileProblem::kWriteFailed);
    ::unlink(temporary.c_str());
  }
  if (status.Ok() && syncWrites_) SyncDirectory(DirectoryOf(path));
  return status;
}

}  // namespace tabulor
