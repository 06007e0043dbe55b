#include "app/rescue_unsaved_work.hpp"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "dataset/data_set_commands.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
namespace {

// The Load prompt takes names of up to 8 characters.
constexpr auto kLoadNameLength = static_cast<std::size_t>(DataSetNameWidth);
constexpr int kMostNumbered = 99;
// When another user has taken every numbered name, random ones: 36^4 of them.
constexpr int kRandomAttempts = 100;
constexpr std::size_t kRandomLength = 4;

// The typed name without the blanks that pad it, and without any directory, so the rescue copy
// always lands in the current directory.
std::string BaseName(const std::string& typed) {
  std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return "RESCUE";
  std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  std::size_t slash = name.find_last_of("/\\:");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name.empty() ? "RESCUE" : name;
}

std::string RescueName(const std::string& base, int attempt) {
  std::string suffix = "~" + std::to_string(attempt);
  return base.substr(0, kLoadNameLength - suffix.size()) + suffix;
}

std::uint64_t RandomBits() {
  try {
    std::random_device random;
    return (std::uint64_t{random()} << 32) ^ random();
  } catch (const std::exception&) {
    // No source of randomness: the clock is a poor one, and the names are still made exclusively.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

std::string RandomRescueName(const std::string& base) {
  static constexpr std::string_view kDigitsAndLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::uint64_t bits = RandomBits();
  std::string suffix = "~";
  for (std::size_t i = 0; i < kRandomLength; ++i) {
    suffix.push_back(kDigitsAndLetters[bits % kDigitsAndLetters.size()]);
    bits /= kDigitsAndLetters.size();
  }
  return base.substr(0, kLoadNameLength - suffix.size()) + suffix;
}

// The file the data set was loaded from or saved to, by the name as it opens.
std::string SourceFile(const std::string& typed) {
  std::size_t end = typed.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : typed.substr(0, end + 1);
}

std::string CurrentDirectory() {
  std::error_code failed;
  std::filesystem::path here = std::filesystem::current_path(failed);
  return failed ? std::string("the current directory") : here.string();
}

std::string Reason(const FileStatus& status) {
  std::string why = "no rescue file could be written in " + CurrentDirectory();
  if (status.error != 0) why += ": " + std::string(std::strerror(status.error));
  return why;
}

}  // namespace

RescueOutcome RescueUnsavedWork(Program& program) {
  if (!program.data.DataChanged) return {};
  // A data set without variables or records holds nothing to lose, and Load would refuse it.
  if (program.data.VariableCount == 0 && program.data.RecordCount == 0) return {};
  const std::string bytes = FormatDataSetFile(program.data);
  const std::string base = BaseName(program.data.DataFileName);
  const std::string source = SourceFile(program.data.DataFileName);
  for (int attempt = 1; attempt <= kMostNumbered + kRandomAttempts; ++attempt) {
    std::string name =
        attempt <= kMostNumbered ? RescueName(base, attempt) : RandomRescueName(base);
    FileStatus status = program.session.files.CreateWithPermissionsOf(name, bytes, source);
    if (status.Ok()) return {name, ""};
    if (status.problem != FileProblem::kExists) return {"", Reason(status)};
  }
  return {"", "every name from " + RescueName(base, 1) + " to " + RescueName(base, kMostNumbered) +
                  " and " + std::to_string(kRandomAttempts) + " others are taken"};
}

std::string EndOfRunReport(std::string_view why, const RescueOutcome& rescue) {
  std::string report = "tabulor: " + std::string(why);
  if (!rescue.failure.empty()) {
    return report + "; the unsaved data set is lost (" + rescue.failure + ")\n";
  }
  report += "\n";
  if (!rescue.written.empty()) {
    report += "tabulor: the unsaved data set was written to " + rescue.written + "; Load " +
              rescue.written + " to resume\n";
  }
  return report;
}

}  // namespace tabulor
