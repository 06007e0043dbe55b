/*
 * Turns a screen into golden text and sets it against the file of that name in the source tree.
 * The text is made and the file read in both modes. In update mode the branch returns by itself
 * and may write the file; otherwise a missing or differing file is a failure.
 */
#include "support/golden_file.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "support/screen_text.hpp"

namespace tabulor::testing {
namespace {

bool UpdatingGoldenFiles() {
  const char* update = std::getenv("TABULOR_UPDATE_GOLDEN");
  // Only the exact value "1" switches updating on; unset, empty or "true" all leave the files
  // alone.
  return update != nullptr && std::string_view(update) == "1";
}

}  // namespace

::testing::AssertionResult MatchesGolden(std::string_view folder, std::string_view name,
                                         const Screen& screen) {
  const std::string path = std::string(TABULOR_SOURCE_DIR "/tests/") + std::string(folder) +
                           "/golden/" + std::string(name);
  const std::string actual = GoldenScreenText(screen);
  std::string expected;
  bool found = false;
  if (std::ifstream in(path, std::ios::binary); in) {
    std::ostringstream text;
    text << in.rdbuf();
    expected = text.str();
    found = true;
  }

  if (UpdatingGoldenFiles()) {
    // Two screens of one run compared with the same file: the later must not silently win.
    static std::map<std::string, std::string> seen;
    // try_emplace keeps the first text stored for a path, so a repeat of the same screen passes.
    // The map lasts as long as the process.
    if (auto [it, added] = seen.try_emplace(path, actual); !added && it->second != actual) {
      return ::testing::AssertionFailure()
             << "two different screens are compared with " << path << "\n"
             << GoldenDiff(it->second, actual);
    }
    if (found && expected == actual) return ::testing::AssertionSuccess();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << actual;
    // Flushing brings out a failed open or write here, before success is reported.
    if (!out.flush()) return ::testing::AssertionFailure() << "cannot write " << path;
    std::cerr << "rewrote " << path << "\n";
    return ::testing::AssertionSuccess();
  }

  if (!found) {
    return ::testing::AssertionFailure()
           << "no golden file " << path << " (TABULOR_UPDATE_GOLDEN=1 writes it); the screen:\n"
           << actual;
  }
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from " << path << "\n"
                                       << GoldenDiff(expected, actual);
}

}  // namespace tabulor::testing
