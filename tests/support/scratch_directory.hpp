#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace tabulor::testing {

// A test with an empty directory of its own under the system's temporary directory, named
// after the prefix, the process and the test, and removed afterwards.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  explicit ScratchDirectoryTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    // A parameterised test's name holds a slash, which would make a directory inside another.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    directory_ = std::filesystem::temp_directory_path() /
                 (prefix_ + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string Path(const std::string& name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;

 private:
  std::string prefix_;
};

}  // namespace tabulor::testing
