// The rescue of unsaved work tries every name the Load prompt takes, ~1 to ~99, before it
// takes a name of random letters; an existing file is never replaced.
#include <gtest/gtest.h>

#include <string>

#include "app/rescue_unsaved_work.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

TEST(RescueUnsavedWork, TriesEveryNameUpToTheNinetyNinthBeforeARandomOne) {
  struct Case {
    int taken;            // ABCDEFGH~1 and on, each cut to 8 characters as the rescue cuts it
    std::string written;  // or the start of a name of random letters
  };
  // The base is cut to leave room for "~" and the number: ABCDEF~9, then ABCDE~10 to ~99.
  const Case cases[] = {
      {97, "ABCDE~98"},
      {98, "ABCDE~99"},
      {99, "ABC~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    testing::HeadlessProgram hp;
    testing::AddVariable(hp.data(), "AGE", "Numeric", 3);
    testing::AddRecord(hp.data(), {"42"});
    hp.data().DataFileName = "ABCDEFGH";
    hp.data().DataChanged = true;
    for (int n = 1; n <= c.taken; ++n) {
      const std::string suffix = "~" + std::to_string(n);
      hp.files.files[std::string("ABCDEFGH").substr(0, 8 - suffix.size()) + suffix] = "keep";
    }
    const RescueOutcome rescue = RescueUnsavedWork(hp.program);
    EXPECT_TRUE(rescue.written.starts_with(c.written)) << rescue.written;
    EXPECT_EQ(rescue.written.size(), 8u);
    EXPECT_EQ(rescue.failure, "");
    EXPECT_EQ(hp.files.files.size(), static_cast<std::size_t>(c.taken + 1));
    for (const auto& [name, bytes] : hp.files.files) {
      if (name != rescue.written) {
        EXPECT_EQ(bytes, "keep") << name;
      }
    }
  }
}

}  // namespace
}  // namespace tabulor
