#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace tabulor::testing {

// Users the file tests act as or give files to. The tests run as root here; as another user
// only the checks that need no second user run.
inline constexpr uid_t kNobody = 65534;    // the user whose files are at stake
inline constexpr uid_t kStranger = 65533;  // another user, with no rights over them

inline bool RunningAsRoot() {
  return ::geteuid() == 0;
}

// Runs check in a child process as user (and group) id, without the superuser's right to
// ignore permissions; check returns "" for success, else what went wrong, which the failure
// shows.
inline void ExpectAsUser(uid_t id, const std::function<std::string()>& check) {
  auto child = [&] {
    if (RunningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0)) {
      std::fputs("could not become the other user\n", stderr);
      std::exit(2);
    }
    std::string wrong = check();
    if (!wrong.empty()) std::fputs((wrong + "\n").c_str(), stderr);
    std::exit(wrong.empty() ? 0 : 1);
  };
  EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

}  // namespace tabulor::testing
