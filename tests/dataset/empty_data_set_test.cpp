/*
 * Runs the guard against an empty data set on a simulated terminal, once with the answering key in
 * the script and once without it. The first way shows that a refusal ends on Return and leaves row
 * 3 blank; the second stops the run inside the wait, while the notice can still be read.
 */
#include "dataset/empty_data_set.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

TEST(RefuseEmptyDataSet, RefusesOnlyADataSetWithoutRecords) {
  struct Case {
    const char* why;
    std::vector<std::string> values;
    bool refused;
  };
  const Case cases[] = {
      {"no records", {}, true},
      {"one record", {"5"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    HeadlessProgram hp;
    testing::AddValues(hp.data(), {"X", "Numeric", 4}, c.values);
    // Text put on row 3 beforehand shows whether the call touched that row at all.
    hp.session().PrintAt(3, 1, "kept");
    hp.Type("<ret>");
    EXPECT_EQ(c.refused, RefuseEmptyDataSet(hp.session(), hp.data()));
    // A refusal waits for Return and blanks row 3; a data set with records takes no key.
    EXPECT_EQ(c.refused ? 0u : 1u, hp.terminal.KeysLeft());
    EXPECT_EQ(c.refused ? 1 : 0, hp.Beeps());
    EXPECT_EQ(c.refused ? "" : "kept", hp.Row(3));
  }
}

TEST(RefuseEmptyDataSet, ShowsTheNoticeUntilAKeyIsPressed) {
  HeadlessProgram hp;
  EXPECT_THROW(RefuseEmptyDataSet(hp.session(), hp.data()), RunStopped);
  EXPECT_EQ(hp.Row(3), "Error -- There are no records to analyze.  Press Return.");
}

}  // namespace
}  // namespace tabulor
