#include "platform/file_place.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tabulor {
namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int kLinkHops = 40;

FileStatus Failed(FileProblem problem, int error) {
  return {problem, error};
}

// The names between slashes; a trailing slash asks for a directory, as "." after it does.
void PushComponents(std::string_view path, std::deque<std::string>& rest) {
  std::deque<std::string> components;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) components.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (!path.empty() && path.back() == '/') components.emplace_back(".");
  rest.insert(rest.begin(), components.begin(), components.end());
}

// The kernel's may_follow_link: only links in a sticky, world-writable directory are judged.
bool MayFollow(int directory, const struct stat& link) {
  struct stat info {};
  if (::fstat(directory, &info) != 0) return false;
  if ((info.st_mode & S_ISVTX) == 0 || (info.st_mode & S_IWOTH) == 0) return true;
  return link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

// The link's text; one that fills the buffer may have been cut, and counts as too long.
bool ReadLink(int directory, const std::string& name, std::string& target) {
  target.assign(PATH_MAX, '\0');
  ssize_t length = ::readlinkat(directory, name.c_str(), target.data(), target.size());
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) == target.size()) {
    errno = ENAMETOOLONG;
    return false;
  }
  target.resize(static_cast<std::size_t>(length));
  return true;
}

Descriptor OpenDirectory(int at, const char* name) {
  return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The common case in two system calls: where no component of the directory part is a link, no
// link can have been planted on the way, and the kernel opens the directory in one call. Nothing
// when a link is on the way or the system has no openat2: the walk below then decides.
std::optional<FilePlace> LocateWithoutLinks(const std::string& path, bool followLast) {
  const std::size_t slash = path.find_last_of('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, directory.c_str(), &how, sizeof how);
  FilePlace place;
  if (fd < 0) {
    // A link on the way (ELOOP), or a system without openat2 or that forbids it.
    if (errno == ELOOP || errno == ENOSYS || errno == EPERM || errno == EAGAIN) return std::nullopt;
    place.status = OpenProblem(errno);
    return place;
  }
  place.directory = Descriptor(static_cast<int>(fd));
  struct stat info {};
  if (::fstatat(place.directory.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return std::nullopt;
    place.name = std::move(name);
    return place;
  }
  if (S_ISLNK(info.st_mode) && followLast) return std::nullopt;
  place.name = std::move(name);
  place.exists = true;
  place.info = info;
  return place;
}

}  // namespace

FileStatus OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return Failed(FileProblem::kNotFound, error);
    case ELOOP:
      return Failed(FileProblem::kLinkLoop, error);
    case EISDIR:
      return Failed(FileProblem::kIsDirectory, error);
    case ENXIO:
      return Failed(FileProblem::kIsDevice, error);
    default:
      return Failed(FileProblem::kCannotRead, error);
  }
}

FilePlace LocateFile(const std::string& path, bool followLast) {
  FilePlace place;
  if (path.empty()) {
    place.status = Failed(FileProblem::kNotFound, ENOENT);
    return place;
  }
  if (std::optional<FilePlace> direct = LocateWithoutLinks(path, followLast))
    return std::move(*direct);
  std::deque<std::string> rest;
  PushComponents(path, rest);
  place.directory = OpenDirectory(AT_FDCWD, path.front() == '/' ? "/" : ".");
  int hops = 0;
  for (;;) {
    if (!place.directory.Valid()) {
      place.status = OpenProblem(errno);
      return place;
    }
    std::string name = ".";
    if (!rest.empty()) {
      name = std::move(rest.front());
      rest.pop_front();
    }
    const bool last = rest.empty();
    if (name == "." && !last) continue;

    struct stat info {};
    if (::fstatat(place.directory.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && last) {
        place.name = std::move(name);
        return place;
      }
      place.status = OpenProblem(errno);
      return place;
    }
    if (S_ISLNK(info.st_mode) && (followLast || !last)) {
      if (++hops > kLinkHops) {
        place.status = Failed(FileProblem::kLinkLoop, ELOOP);
        return place;
      }
      if (!MayFollow(place.directory.get(), info)) {
        place.status = Failed(FileProblem::kPlantedLink, EACCES);
        return place;
      }
      std::string target;
      if (!ReadLink(place.directory.get(), name, target)) {
        place.status = OpenProblem(errno);
        return place;
      }
      if (target.empty()) {
        place.status = Failed(FileProblem::kNotFound, ENOENT);
        return place;
      }
      if (target.front() == '/') place.directory = OpenDirectory(AT_FDCWD, "/");
      PushComponents(target, rest);
      continue;
    }
    if (last) {
      place.name = std::move(name);
      place.exists = true;
      place.info = info;
      return place;
    }
    if (!S_ISDIR(info.st_mode)) {
      place.status = Failed(FileProblem::kNotFound, ENOTDIR);
      return place;
    }
    place.directory = OpenDirectory(place.directory.get(), name.c_str());
  }
}

}  // namespace tabulor
