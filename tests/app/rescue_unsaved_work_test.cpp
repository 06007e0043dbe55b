#include "app/rescue_unsaved_work.hpp"

#include <gtest/gtest.h>

#include "dataset/data_set_file.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

void ChangedDataSet(HeadlessProgram& hp, const std::string& typedName) {
  testing::AddVariable(hp.data(), "AGE", "Numeric", 3);
  testing::AddRecord(hp.data(), {"42"});
  hp.data().DataFileName = typedName;
  hp.data().DataChanged = true;
}

TEST(RescueUnsavedWork, WritesTheDataSetBesideTheTypedName) {
  HeadlessProgram hp;
  ChangedDataSet(hp, "ABC     ");
  EXPECT_EQ(RescueUnsavedWork(hp.program), "ABC.save");
  EXPECT_EQ(hp.files.files.at("ABC.save"), FormatDataSetFile(hp.data()));
}

TEST(RescueUnsavedWork, NamesAndCollisions) {
  struct Case {
    std::string typed;
    std::vector<std::string> existing;
    std::string written;
  };
  const Case cases[] = {
      {"", {}, "tabulor.save"},
      {"        ", {}, "tabulor.save"},
      {"dir/ABC", {}, "ABC.save"},  // always in the current directory
      {"ABC", {"ABC.save"}, "ABC.save.1"},
      {"ABC", {"ABC.save", "ABC.save.1"}, "ABC.save.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    HeadlessProgram hp;
    ChangedDataSet(hp, c.typed);
    for (const std::string& name : c.existing)
      hp.files.files[name] = "keep";
    EXPECT_EQ(RescueUnsavedWork(hp.program), c.written);
    for (const std::string& name : c.existing)
      EXPECT_EQ(hp.files.files.at(name), "keep");
  }
}

TEST(RescueUnsavedWork, NothingWhenSavedOrWhenNothingCanBeWritten) {
  HeadlessProgram saved;
  ChangedDataSet(saved, "ABC");
  saved.data().DataChanged = false;
  EXPECT_EQ(RescueUnsavedWork(saved.program), "");
  EXPECT_TRUE(saved.files.files.empty());

  // Sort or deleting the last variable marks an empty data set as changed; there is nothing in
  // it to keep, and a file of three empty lines is one Load refuses.
  HeadlessProgram empty;
  empty.data().DataChanged = true;
  EXPECT_EQ(RescueUnsavedWork(empty.program), "");
  EXPECT_TRUE(empty.files.files.empty());

  HeadlessProgram full;
  ChangedDataSet(full, "ABC");
  full.files.failWrites = true;
  EXPECT_EQ(RescueUnsavedWork(full.program), "");
}

}  // namespace
}  // namespace tabulor
