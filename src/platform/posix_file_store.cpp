#include "platform/posix_file_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/file_place.hpp"
#include "platform/held_signals.hpp"
#include "platform/temporary_file.hpp"

namespace tabulor {
namespace {

// Larger files are no data set or table the program could hold.
constexpr off_t kLargestFile = 1 << 20;
// A name that changes between its lookup and its use (another process replacing it with a link,
// or removing it) is looked up again, this often.
constexpr int kLookups = 3;

FileStatus Problem(FileProblem problem, int error = errno) {
  return {problem, error};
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

// What a new file gets: 0666 less the umask, which can only be read by setting it.
mode_t NewFileMode() {
  mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncDirectory(int directory) {
  int fd = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether the user may replace the file found at place; a name removed meanwhile is to be looked
// up again (kNone with retry set). Owner and group must stay: another user's file is refused,
// as the new file could not be given to its owner.
FileStatus ReplaceableProblem(const FilePlace& place, bool& retry) {
  retry = false;
  if (FileStatus kind = KindProblem(place.info); !kind.Ok()) return kind;
  // No write permission for anyone counts even for the superuser, who could write it anyway.
  if ((place.info.st_mode & 0222) == 0) return Problem(FileProblem::kReadOnly, EACCES);
  if (::faccessat(place.directory.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EACCES || errno == EPERM || errno == EROFS) return Problem(FileProblem::kReadOnly);
    if (errno == ENOENT || errno == ELOOP) {
      retry = true;
      return {};
    }
    return Problem(FileProblem::kWriteFailed);
  }
  if (::geteuid() != 0 && place.info.st_uid != ::geteuid()) {
    return Problem(FileProblem::kOtherOwner, EPERM);
  }
  return {};
}

// Gives the temporary file the owner, group and permissions the old file had (chown may clear
// set-id bits, so it comes first), or those of a new file.
FileStatus TakeOwnerAndMode(int fd, const FilePlace& place) {
  if (!place.exists) {
    return ::fchmod(fd, NewFileMode()) == 0 ? FileStatus{} : Problem(FileProblem::kWriteFailed);
  }
  const struct stat& old = place.info;
  uid_t owner = old.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : old.st_uid;
  gid_t group = old.st_gid == ::getegid() ? static_cast<gid_t>(-1) : old.st_gid;
  if ((owner != static_cast<uid_t>(-1) || group != static_cast<gid_t>(-1)) &&
      ::fchown(fd, owner, group) != 0) {
    return Problem(owner != static_cast<uid_t>(-1) ? FileProblem::kOtherOwner
                                                   : FileProblem::kOtherGroup);
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) return Problem(FileProblem::kWriteFailed);
  return {};
}

}  // namespace

void PosixFileStore::Reached(ReplaceStep step) {
  if (stepWatch_) stepWatch_(step);
}

// A regular file opened to be read, after the rule for links; anySize takes a file of any
// size. The kind is judged before the file is opened: opening a device can have effects of its
// own.
FileStatus PosixFileStore::OpenToRead(const std::string& path, bool anySize, Descriptor& file,
                                      off_t& size) {
  auto problem = [anySize](const struct stat& info) {
    return anySize ? KindProblem(info) : ReadableProblem(info);
  };
  for (int lookup = 0; lookup < kLookups; ++lookup) {
    FilePlace place = LocateFile(path);
    if (!place.status.Ok()) return place.status;
    if (!place.exists) return Problem(FileProblem::kNotFound, ENOENT);
    if (FileStatus status = problem(place.info); !status.Ok()) return status;

    // O_NONBLOCK: should the name have been changed into a FIFO meanwhile, the open must not
    // wait for a writer; fstat below then refuses it. O_NOFOLLOW: a link made meanwhile is
    // looked up again, under the rule for links.
    file = Descriptor(::openat(place.directory.get(), place.name.c_str(),
                               O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid()) {
      if (errno == ELOOP || errno == ENOENT) continue;
      return OpenProblem(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Problem(FileProblem::kCannotRead);
    size = info.st_size;
    return problem(info);
  }
  return Problem(FileProblem::kCannotRead, EAGAIN);
}

FileContent PosixFileStore::Read(const std::string& path) {
  Descriptor file;
  off_t size = 0;
  if (FileStatus status = OpenToRead(path, /*anySize=*/false, file, size); !status.Ok()) {
    return {"", status};
  }
  // Read straight into the content, sized as the file was found, with one byte more to see a
  // file that grew meanwhile; it grows as it fills, up to one byte beyond the largest file.
  FileContent content;
  std::string& bytes = content.bytes;
  bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (static_cast<off_t>(filled) > kLargestFile)
        return {"", Problem(FileProblem::kTooLarge, EFBIG)};
      bytes.resize(std::min(2 * filled, static_cast<std::size_t>(kLargestFile) + 1));
    }
    ssize_t n = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {"", Problem(FileProblem::kCannotRead)};
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  return content;
}

FileStatus PosixFileStore::ReadInParts(const std::string& path,
                                       const std::function<bool(std::string_view)>& part) {
  Descriptor file;
  off_t size = 0;
  if (FileStatus status = OpenToRead(path, /*anySize=*/true, file, size); !status.Ok()) {
    return status;
  }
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
  // SIGXFSZ beyond the file-size limit must be an error, not the end.
  HeldSignals held{SIGXFSZ};
  for (int lookup = 0; lookup < kLookups; ++lookup) {
    FilePlace place = LocateFile(path);
    if (!place.status.Ok()) return place.status;
    if (place.exists) {
      bool retry = false;
      if (FileStatus problem = ReplaceableProblem(place, retry); !problem.Ok()) return problem;
      if (retry) continue;
    }
    const int directory = place.directory.get();
    RemoveLeftovers(directory, place.name);

    FileStatus made;
    TemporaryFile temporary(directory, place.name, made);
    if (!made.Ok()) return made;
    Reached(ReplaceStep::kTemporaryMade);
    if (int error = temporary.Write(bytes, syncWrites_); error != 0) {
      return Problem(FileProblem::kWriteFailed, error);
    }
    Reached(ReplaceStep::kWritten);
    if (FileStatus kept = TakeOwnerAndMode(temporary.fd(), place); !kept.Ok()) return kept;
    Reached(ReplaceStep::kOwnerAndModeSet);
    // One rename over the old name: whoever looks finds the old file or the new one, whole.
    if (::renameat(directory, temporary.name().c_str(), directory, place.name.c_str()) != 0) {
      return Problem(FileProblem::kWriteFailed);
    }
    temporary.Named();
    Reached(ReplaceStep::kRenamed);
    if (syncWrites_) SyncDirectory(directory);
    return {};
  }
  return Problem(FileProblem::kWriteFailed, EAGAIN);
}

FileStatus PosixFileStore::Create(const std::string& path, std::string_view bytes) {
  return CreateWithMode(path, bytes, NewFileMode());
}

FileStatus PosixFileStore::CreateWithPermissionsOf(const std::string& path, std::string_view bytes,
                                                   const std::string& model) {
  FilePlace found = LocateFile(model);
  bool hasModel = found.status.Ok() && found.exists && S_ISREG(found.info.st_mode);
  return CreateWithMode(path, bytes, hasModel ? found.info.st_mode & 0777 : 0600);
}

FileStatus PosixFileStore::CreateWithMode(const std::string& path, std::string_view bytes,
                                          mode_t mode) {
  if (path.empty()) return Problem(FileProblem::kWriteFailed, ENOENT);
  // A link as the name is a taken name, wherever it leads.
  FilePlace place = LocateFile(path, /*followLast=*/false);
  if (!place.status.Ok()) return place.status;
  if (place.exists) return Problem(FileProblem::kExists, EEXIST);

  HeldSignals held{SIGXFSZ};
  const int directory = place.directory.get();
  RemoveLeftovers(directory, place.name);
  FileStatus made;
  TemporaryFile temporary(directory, place.name, made);
  if (!made.Ok()) return made;
  Reached(ReplaceStep::kTemporaryMade);
  if (int error = temporary.Write(bytes, syncWrites_); error != 0) {
    return Problem(FileProblem::kWriteFailed, error);
  }
  Reached(ReplaceStep::kWritten);
  if (::fchmod(temporary.fd(), mode) != 0) return Problem(FileProblem::kWriteFailed);
  Reached(ReplaceStep::kOwnerAndModeSet);
  // renameat2 with RENAME_NOREPLACE, and link() where it is missing, both refuse an existing
  // name, so a file made meanwhile by another process is never replaced; only the whole file
  // ever carries the name.
  if (::renameat2(directory, temporary.name().c_str(), directory, place.name.c_str(),
                  RENAME_NOREPLACE) == 0) {
    temporary.Named();
  } else if (errno == EEXIST) {
    return Problem(FileProblem::kExists);
  } else if (errno != EINVAL && errno != ENOSYS) {
    return Problem(FileProblem::kWriteFailed);
  } else if (::linkat(directory, temporary.name().c_str(), directory, place.name.c_str(), 0) != 0) {
    return Problem(errno == EEXIST ? FileProblem::kExists : FileProblem::kWriteFailed);
  }
  Reached(ReplaceStep::kRenamed);
  if (syncWrites_) SyncDirectory(directory);
  return {};
}

}  // namespace tabulor
