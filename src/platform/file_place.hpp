#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/descriptor.hpp"
#include "platform/file_store.hpp"

namespace tabulor {

// Where a name leads: the directory that holds the file, open, and the file's name in it (no
// symbolic link, but for one made since).
struct FilePlace {
  FileStatus status;
  Descriptor directory;  // opened with O_PATH: good for the *at calls and fstat only
  std::string name;
  bool exists = false;
  struct stat info {};  // the file's, when it exists
};

// Follows the symbolic links of path as the system would, one component at a time, but not a
// link in a sticky, world-writable directory whose owner is neither the user (the effective
// uid) nor the directory's owner: kPlantedLink. That is the kernel's rule for protected
// symlinks, kept here whether or not the system keeps it. A last component that does not exist
// is found, not a problem: a write makes it. Without followLast a link as the last component
// is the file found (for a name that must be new).
FilePlace LocateFile(const std::string& path, bool followLast = true);

// The problem a failed stat or open stands for, as a reason to give the user.
FileStatus OpenProblem(int error);

}  // namespace tabulor
