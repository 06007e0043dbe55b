// A printer that is not ready for the first jobs: every job that Retry starts again tells the
// user it is printing while its bytes go out, as the first one did. Run from the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "app/start_up.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/memory_file_store.hpp"
#include "platform/recording_printer.hpp"
#include "platform/terminal.hpp"
#include "support/screen_text.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

// Keeps what one screen row says when each job writes its first bytes; the jobs themselves go
// to a recording printer.
class WatchingPrinter : public PrinterPort {
 public:
  std::unique_ptr<PrintJob> Open(std::string_view device) override {
    return std::make_unique<WatchedJob>(*this, recording.Open(device));
  }

  RecordingPrinter recording;
  const Console* console = nullptr;
  int watchedRow = 0;
  std::vector<std::string> rowWhileWriting;  // one per job that wrote anything

 private:
  class WatchedJob : public PrintJob {
   public:
    WatchedJob(WatchingPrinter& printer, std::unique_ptr<PrintJob> job)
        : printer_(printer), job_(std::move(job)) {}
    bool Write(std::string_view bytes) override {
      if (!written_) {
        written_ = true;
        printer_.rowWhileWriting.push_back(
            testing::RowTrimmed(printer_.console->screen(), printer_.watchedRow));
      }
      return job_->Write(bytes);
    }
    bool Close() override { return job_->Close(); }

   private:
    WatchingPrinter& printer_;
    std::unique_ptr<PrintJob> job_;
    bool written_ = false;
  };
};

TEST(PrintRetry, EveryJobAgainSaysItIsPrinting) {
  struct Case {
    const char* name;
    int notReadyJobs;
    std::string keys;  // after the title; each <ret> after them answers Retry
    int row;
    std::string shown;
  };
  // A report's Print says so on row 3 (PrintScreen); the main menu's Print names the data set
  // on row 2 (PrintDataSet). The question comes after the first lines of a job.
  const Case cases[] = {
      {"report, one retry", 1, "a<ret><ret><ret>AGE<ret><right><ret>", 3, "Printing..."},
      {"report, two retries", 2, "a<ret><ret><ret>AGE<ret><right><ret>", 3, "Printing..."},
      {"data set, one retry", 1, "p<ret>", 2, "Printing AGES    ..."},
      {"data set, two retries", 2, "p<ret>", 2, "Printing AGES    ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessTerminal terminal;
    WatchingPrinter printer;
    MemoryFileStore files;
    Program program(terminal, printer, files);
    printer.console = &program.session.console;
    printer.watchedRow = c.row;
    printer.recording.notReadyJobs = c.notReadyJobs;
    testing::AddShippedTableFiles(files);
    files.files["AGES"] =
        "N   \r\nAGE \r\n--- \r\n" + std::string(" 42") + std::string(72, ' ') + "\r\n";
    std::string retries;
    for (int i = 0; i < c.notReadyJobs; ++i)
      retries += "<ret>";
    terminal.Type("<ret>" + c.keys + retries);
    EXPECT_THROW(RunProgram(program, "AGES"), RunStopped);

    ASSERT_EQ(printer.recording.jobs.size(), static_cast<std::size_t>(c.notReadyJobs + 1));
    EXPECT_EQ(printer.rowWhileWriting,
              std::vector<std::string>(static_cast<std::size_t>(c.notReadyJobs + 1), c.shown));
    const std::string last = printer.recording.jobs.back().bytes;
    EXPECT_TRUE(last.ends_with("\f") || last.ends_with("\f\r\n")) << testing::Utf8(last);
    EXPECT_EQ(terminal.Beeps(), c.notReadyJobs);  // the question beeps each time it is asked
  }
}

}  // namespace
}  // namespace tabulor
