#include "platform/headless_terminal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulor {
namespace {

// The contract of every terminal: a wait with a timeout may run out ("" for <idle>), a wait
// with a negative timeout has no end, so only a key answers it.
TEST(HeadlessTerminal, OnlyAWaitWithATimeoutRunsOut) {
  struct Case {
    const char* what;
    const char* script;
    int timeoutMs;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"a timeout: the idle is the wait running out", "<idle>x", 500, {"", "x"}},
      {"no timeout: the idle is passed over", "<idle>x", -1, {"x"}},
      {"no timeout: any number of idles", "<idle><idle><idle>y<idle>z", -1, {"y", "z"}},
      {"a timeout of 0 runs out too", "<idle>", 0, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessTerminal terminal(c.script);
    Screen screen;
    for (const std::string& key : c.keys) {
      EXPECT_EQ(terminal.WaitKeyWithin(screen, c.timeoutMs), key);
      EXPECT_EQ(terminal.LastTimeoutMs(), c.timeoutMs);
    }
    EXPECT_THROW(terminal.WaitKeyWithin(screen, c.timeoutMs), RunStopped);
  }
}

TEST(HeadlessTerminal, WaitKeyPassesOverIdles) {
  HeadlessTerminal terminal("<idle>a");
  EXPECT_EQ(terminal.WaitKey(Screen{}), "a");
  EXPECT_EQ(terminal.KeysLeft(), 0u);
}

}  // namespace
}  // namespace tabulor
