#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "dataset/data_set_commands.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::PaddedRecord;

// AGE (Numeric, 3, column 1) and SEX (String, 3, column 5) with seven records, saved as ABC.
void FillAgeSex(DataSet& data) {
  AddVariable(data, "AGE", "Numeric", 3);
  AddVariable(data, "SEX", "String", 3);
  for (int r = 1; r <= 7; ++r) {
    AddRecord(data, {std::to_string(20 + r), r % 2 ? "M" : "F"});
  }
  data.DataFileName = "ABC     ";
}

// A record as printed: its number right-justified in three, a blank and its 75 characters.
std::string RecordLine(const std::string& number, const std::string& record) {
  return number + " " + PaddedRecord(record) + "\r\n";
}

// Three blank lines and the file name; then a blank line, the name line and the rule line (four
// blanks, then each name or run of hyphens padded to its width and a blank), the records, and
// the form feed that ends the job.
const std::string kAgeSexHead = " \r\n \r\n \r\nABC     \r\n";
const std::string kAgeSexPrinted =
    kAgeSexHead + " \r\n    AGE SEX \r\n    --- --- \r\n" + RecordLine("  1", " 21 M") +
    RecordLine("  2", " 22 F") + RecordLine("  3", " 23 M") + RecordLine("  4", " 24 F") +
    RecordLine("  5", " 25 M") + RecordLine("  6", " 26 F") + RecordLine("  7", " 27 M") + "\f";

TEST(PrintDataSet, ListsTheRecordsUnderTheirNames) {
  HeadlessProgram hp;
  FillAgeSex(hp.data());
  PrintDataSet(hp.program.session, hp.program.data);
  ASSERT_EQ(1u, hp.printer.jobs.size());
  EXPECT_EQ("LPT1", hp.printer.jobs[0].device);
  EXPECT_EQ(kAgeSexPrinted, hp.printer.jobs[0].bytes);
  EXPECT_TRUE(hp.printer.jobs[0].closed);
  EXPECT_EQ("", hp.Row(2));
  EXPECT_EQ(0, hp.Beeps());
}

TEST(PrintDataSet, EmptyDataSetAndThreeDigitRecordNumbers) {
  HeadlessProgram empty;
  PrintDataSet(empty.program.session, empty.program.data);
  // Blank lines, the empty file name line, a blank line, two lines of four blanks, form feed.
  EXPECT_EQ(" \r\n \r\n \r\n\r\n \r\n    \r\n    \r\n\f", empty.printer.Printed());

  HeadlessProgram full;
  AddVariable(full.data(), "N", "Numeric", 3);
  for (int r = 1; r <= 200; ++r) {
    AddRecord(full.data(), {std::to_string(r)});
  }
  PrintDataSet(full.program.session, full.program.data);
  const std::string printed = full.printer.Printed();
  EXPECT_NE(std::string::npos, printed.find("\r\n" + RecordLine(" 99", " 99")));
  EXPECT_NE(std::string::npos, printed.find("\r\n" + RecordLine("200", "200") + "\f"));
}

TEST(PrintDataSet, PrinterNotReadyIsAnsweredWithRetryOrAbort) {
  struct Case {
    std::string name;
    std::string script;
    int notReadyJobs;
    long failAfterBytes;
    std::size_t jobs;
    std::string lastJob;
    std::string row2;
    int beeps;
  };
  const Case cases[] = {
      {"retry then ready", "<ret>", 1, -1, 2, kAgeSexPrinted, "", 1},
      {"retry twice", "<ret><esc><ret>", 2, -1, 3, kAgeSexPrinted, "", 2},
      // The job ends at once: no form feed, and the message stays for the main menu to blank.
      {"abort", "<right><ret>", 1, -1, 1, "", "Printing ABC     ...", 1},
      // The printer is asked about only after the first four lines.
      {"failure while the records go out", "", 0, static_cast<long>(kAgeSexHead.size()), 1,
       kAgeSexHead, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    FillAgeSex(hp.data());
    hp.printer.notReadyJobs = c.notReadyJobs;
    hp.printer.failAfterBytes = c.failAfterBytes;
    hp.Type(c.script);
    PrintDataSet(hp.program.session, hp.program.data);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    ASSERT_EQ(c.jobs, hp.printer.jobs.size());
    EXPECT_EQ(c.lastJob, hp.printer.jobs.back().bytes);
    for (const auto& job : hp.printer.jobs) {
      EXPECT_TRUE(job.closed);
    }
    EXPECT_EQ(c.row2, hp.Row(2));
    EXPECT_EQ("", hp.Row(3));
    EXPECT_EQ(c.beeps, hp.Beeps());
  }
}

// A destination that takes every byte but reports failure when the first job ends, as a print
// command that exits with an error does.
class FailingClosePrinter : public PrinterPort {
 public:
  class Job : public PrintJob {
   public:
    Job(std::string& bytes, bool fail) : bytes_(bytes), fail_(fail) {}
    bool Write(std::string_view bytes) override {
      bytes_.append(bytes);
      return true;
    }
    bool Close() override { return !fail_; }

   private:
    std::string& bytes_;
    bool fail_;
  };

  std::unique_ptr<PrintJob> Open(std::string_view) override {
    jobs.emplace_back();
    return std::make_unique<Job>(jobs.back(), jobs.size() == 1);
  }

  std::deque<std::string> jobs;  // references to its elements stay valid
};

TEST(PrintDataSet, FailureAtTheEndOfTheJobIsAskedAboutToo) {
  HeadlessTerminal terminal("<ret>");
  FailingClosePrinter printer;
  MemoryFileStore files;
  Program program(terminal, printer, files);
  FillAgeSex(program.data);
  PrintDataSet(program.session, program.data);
  ASSERT_EQ(2u, printer.jobs.size());
  EXPECT_EQ(kAgeSexPrinted, printer.jobs[0]);
  EXPECT_EQ(kAgeSexPrinted, printer.jobs[1]);
  EXPECT_EQ(1, terminal.Beeps());
}

}  // namespace
}  // namespace tabulor
