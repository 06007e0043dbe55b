#include "shell/print_screen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.hpp"
#include "platform/memory_file_store.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_layout.hpp"
#include "shell/show_page.hpp"
#include "support/headless_program.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

using testing::HasColours;
using testing::HeadlessProgram;

TEST(PrinterChannel, ContinuesLinesLongerThanTheWidthOnTheNextLine) {
  struct Step {
    bool line;  // WriteLine rather than Write
    std::string text;
  };
  struct Case {
    std::string name;
    int width;
    std::vector<Step> steps;
    std::string bytes;
  };
  const Case cases[] = {
      {"one break", 10, {{true, "abcdefghijklmno"}}, "abcdefghij\r\nklmno\r\n"},
      {"exactly the width: no empty line", 10, {{true, "abcdefghij"}}, "abcdefghij\r\n"},
      {"counted across writes", 10, {{false, "abcdef"}, {true, "ghijkl"}}, "abcdefghij\r\nkl\r\n"},
      {"several breaks", 3, {{true, "abcdefg"}}, "abc\r\ndef\r\ng\r\n"},
      {"control codes take no column",
       5,
       {{true,
         "\x0F"
         "abcde"}},
       "\x0F"
       "abcde\r\n"},
      {"form feed and line end", 80, {{false, "\f"}, {true, ""}}, "\f\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    {
      PrinterChannel channel(hp.session(), "LPT1:");
      channel.SetWidth(c.width);
      for (const Step& step : c.steps) {
        if (step.line) {
          channel.WriteLine(step.text);
        } else {
          channel.Write(step.text);
        }
      }
      channel.Close();
    }
    ASSERT_EQ(1u, hp.printer.jobs.size());
    EXPECT_EQ(c.bytes, hp.printer.jobs[0].bytes);
    EXPECT_EQ("LPT1:", hp.printer.jobs[0].device);
    EXPECT_TRUE(hp.printer.jobs[0].closed);
    EXPECT_FALSE(hp.session().ErrorFlag);
  }
}

TEST(PrinterChannel, AFailedWriteOrCloseSetsTheErrorFlag) {
  struct Case {
    std::string name;
    int notReadyJobs;
    bool write;
  };
  const Case cases[] = {
      {"write to a printer that is not ready", 1, true},
      {"close of a printer that is not ready", 1, false},
      {"ready printer", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.printer.notReadyJobs = c.notReadyJobs;
    PrinterChannel channel(hp.session(), "LPT1");
    hp.session().ErrorFlag = false;
    if (c.write) {
      channel.WriteLine("x");
      EXPECT_EQ(c.notReadyJobs > 0, hp.session().ErrorFlag);
    }
    hp.session().ErrorFlag = false;
    channel.Close();
    EXPECT_EQ(c.notReadyJobs > 0, hp.session().ErrorFlag);
  }
}

// CloseReady: only the close decides, whatever the writes before it did.
TEST(PrinterChannel, CloseReadyTellsWhetherTheDestinationTookTheEnd) {
  struct Case {
    std::string name;
    int notReadyJobs;
    long failAfterBytes;
    bool ready;
  };
  const Case cases[] = {
      {"ready printer", 0, -1, true},
      {"not ready: writes and close fail", 1, -1, false},
      {"a failed write before an accepted close", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.printer.notReadyJobs = c.notReadyJobs;
    hp.printer.failAfterBytes = c.failAfterBytes;
    PrinterChannel channel(hp.session(), "LPT1");
    channel.WriteLine("x");
    EXPECT_EQ(c.ready, channel.CloseReady());
    EXPECT_EQ(!c.ready, hp.session().ErrorFlag);
    EXPECT_TRUE(hp.printer.jobs[0].closed);
  }
}

// A job that writes its attempt number and tests the printer after it.
struct CountedJob {
  Session& session;
  int attempts = 0;
  bool operator()(PrinterChannel& channel) {
    ++attempts;
    channel.WriteLine("attempt " + std::to_string(attempts));
    return !session.ErrorFlag;
  }
};

TEST(PrintWithRetry, RetryRunsTheJobAgainOnAFreshDeviceAbortStops) {
  struct Case {
    std::string name;
    std::string script;  // answers to the printer question
    int notReadyJobs;
    bool printed;
    int attempts;
    int questions;  // each one beeps
    std::string lastJob;
  };
  const Case cases[] = {
      {"ready: no question", "", 0, true, 1, 0, "attempt 1\r\n"},
      {"retry once", "<ret>", 1, true, 2, 1, "attempt 2\r\n"},
      {"retry, then abort", "<ret><right><ret>", 2, false, 2, 2, ""},
      {"abort", "<right><ret>", 1, false, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.printer.notReadyJobs = c.notReadyJobs;
    hp.Type(c.script);
    CountedJob job{hp.session()};
    EXPECT_EQ(c.printed, PrintWithRetry(hp.session(), "LPT1:", std::ref(job)));
    EXPECT_EQ(c.attempts, job.attempts);
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_EQ(c.questions, hp.Beeps());
    ASSERT_EQ(static_cast<std::size_t>(c.attempts), hp.printer.jobs.size());
    for (const auto& opened : hp.printer.jobs) {
      EXPECT_EQ("LPT1:", opened.device);
      EXPECT_TRUE(opened.closed);
    }
    EXPECT_EQ(c.lastJob, hp.printer.jobs.back().bytes);
    EXPECT_FALSE(hp.session().ErrorFlag);
    EXPECT_EQ("", hp.Row(3));
  }
}

// A job that tests nothing is never asked about: the failure stays in ErrorFlag.
TEST(PrintWithRetry, AJobThatTestsNothingIsNotAskedAbout) {
  HeadlessProgram hp;
  hp.printer.notReadyJobs = 1;
  hp.session().ErrorFlag = true;
  int attempts = 0;
  EXPECT_TRUE(PrintWithRetry(hp.session(), "LPT1:", [&](PrinterChannel& channel) {
    ++attempts;
    EXPECT_FALSE(hp.session().ErrorFlag);  // each attempt starts with the flag cleared
    channel.WriteLine("x");
    return true;
  }));
  EXPECT_EQ(1, attempts);
  EXPECT_EQ(0, hp.Beeps());
  ASSERT_EQ(1u, hp.printer.jobs.size());
  EXPECT_TRUE(hp.printer.jobs[0].closed);
  EXPECT_TRUE(hp.session().ErrorFlag);
}

TEST(PrinterError, OnlyReturnEndsTheQuestion) {
  struct Case {
    std::string script;
    std::string answer;
  };
  const Case cases[] = {
      {"<ret>", "Retry"},
      {"<right><ret>", "Abort"},
      {"a<ret>", "Abort"},
      {"<esc><ret>", "Retry"},
      // The question is shown again with the highlight where it was left.
      {"<right><esc><up><ret>", "Abort"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    hp.Type(c.script);
    EXPECT_EQ(c.answer, PrinterError(hp.session()));
    EXPECT_EQ(0u, hp.terminal.KeysLeft());
    EXPECT_EQ(1, hp.Beeps());
    EXPECT_EQ("", hp.Row(3));
  }
}

TEST(PrinterError, StartsOnRetryEveryTime) {
  HeadlessProgram hp;
  hp.Type("<right><ret>");
  ASSERT_EQ("Abort", PrinterError(hp.session()));
  // Stops at the second question while it waits for a key.
  EXPECT_THROW(PrinterError(hp.session()), RunStopped);
  EXPECT_EQ("Error -- Print device not ready. Retry Abort", hp.Row(3));
  // The bar starts one blank after the 32 characters of the prompt.
  EXPECT_TRUE(HasColours(hp.screen(), 3, 34, 38, BackColour, ForeColour));
  EXPECT_TRUE(HasColours(hp.screen(), 3, 40, 44, ForeColour, BackColour));
}

// Rows 4 and 5 hold every box character the reports draw, and text in columns 78 to 80.
void DrawBoxRows(Session& session) {
  session.PrintAt(4, 1, "\xDA\xC4\xC4\xBF A \xB3 B \xC5");
  session.PrintAt(4, 78, "XYZ");
  session.PrintAt(5, 1, "\xC0\xC4\xD9");
  session.PrintAt(5, 77, "+*");
}

// Three blank lines, each row as three blanks and columns 1 to 77, a form feed and a line end:
// ┌ └ ┘ go unchanged, │ ─ ┐ ┼ become | - + +.
const std::string kBoxRowsPrinted = " \r\n \r\n \r\n" + std::string("   \xDA--+ A | B +") +
                                    std::string(65, ' ') + "\r\n" + "   \xC0-\xD9" +
                                    std::string(73, ' ') + "+\r\n" + "\f\r\n";

TEST(PrintScreen, CopiesColumnsOneTo77WithLinesAsPlainCharacters) {
  HeadlessProgram hp;
  DrawBoxRows(hp.session());
  PrintScreen(hp.session(), 4, 5);
  ASSERT_EQ(1u, hp.printer.jobs.size());
  EXPECT_EQ("LPT1:", hp.printer.jobs[0].device);
  EXPECT_EQ(kBoxRowsPrinted, hp.printer.jobs[0].bytes);
  EXPECT_TRUE(hp.printer.jobs[0].closed);
  EXPECT_EQ("", hp.Row(3));
  EXPECT_EQ(0, hp.Beeps());
}

// A page shown and then printed sends what a copy of the screen sends, and what the command
// line writes for it.
TEST(PrintPage, SendsTheScreenCopyOfThePageShown) {
  Page page;
  page.Put(4, 1, "\xDA\xC4\xC4\xBF A \xB3 B \xC5");
  page.Put(4, 78, "XYZ");
  page.Put(23, 1, "last row");
  HeadlessProgram shown;
  ShowPage(shown.session(), page);
  PrintScreen(shown.session(), 4, 23);
  HeadlessProgram printed;
  PrintPage(printed.session(), page);
  ASSERT_EQ(1u, shown.printer.jobs.size());
  ASSERT_EQ(1u, printed.printer.jobs.size());
  EXPECT_EQ(shown.printer.jobs[0].bytes, printed.printer.jobs[0].bytes);
  EXPECT_EQ(PrinterBytes(ScreenCopy(page)), printed.printer.jobs[0].bytes);
}

TEST(PrintScreen, RetryPrintsTheWholeJobAgainAbortStops) {
  struct Case {
    std::string script;
    std::size_t jobs;
    std::string lastJob;
  };
  const Case cases[] = {
      {"<ret>", 2, kBoxRowsPrinted},
      {"<right><ret>", 1, ""},  // a printer that is not ready takes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessProgram hp;
    DrawBoxRows(hp.session());
    hp.printer.notReadyJobs = 1;
    hp.Type(c.script);
    PrintScreen(hp.session(), 4, 5);
    ASSERT_EQ(c.jobs, hp.printer.jobs.size());
    EXPECT_EQ(c.lastJob, hp.printer.jobs.back().bytes);
    EXPECT_TRUE(hp.printer.jobs.back().closed);
    EXPECT_EQ("", hp.Row(3));
    EXPECT_FALSE(hp.session().ErrorFlag);
  }
}

// A printer that takes its time: it notes what the terminal shows row 3 as while the program
// waits on it, and its close fails after the keys of closeTypes were typed meanwhile.
class SlowPrinter : public PrinterPort {
 public:
  explicit SlowPrinter(HeadlessTerminal& terminal) : terminal_(terminal) {}

  std::unique_ptr<PrintJob> Open(std::string_view) override {
    Note("open");
    return std::make_unique<Job>(*this);
  }

  std::vector<std::string> seen;  // "step: row 3 on the terminal"
  std::string closeTypes;
  int jobs = 0;

 private:
  class Job : public PrintJob {
   public:
    explicit Job(SlowPrinter& printer) : printer_(printer) { ++printer_.jobs; }
    bool Write(std::string_view) override {
      printer_.Note("write");
      return true;
    }
    bool Close() override {
      printer_.Note("close");
      printer_.terminal_.TypeAhead(printer_.closeTypes);
      return printer_.closeTypes.empty();
    }

   private:
    SlowPrinter& printer_;
  };

  void Note(const std::string& step) {
    std::string row = terminal_.Shown().RowText(3);
    seen.push_back(step + ": " + row.substr(0, row.find_last_not_of(' ') + 1));
  }

  HeadlessTerminal& terminal_;
};

struct SlowPrintProgram {
  HeadlessTerminal terminal;
  SlowPrinter printer{terminal};
  MemoryFileStore files;
  Program program{terminal, printer, files};
};

// The screen used to reach the terminal only when a key was awaited, so a job that took long
// ran under a screen that did not yet say "Printing...".
TEST(PrintScreen, ThePrintingMessageIsShownWhileThePrinterIsWaitedOn) {
  SlowPrintProgram slow;
  DrawBoxRows(slow.program.session);
  PrintScreen(slow.program.session, 4, 4);
  ASSERT_GE(slow.printer.seen.size(), 3u);
  for (const std::string& step : slow.printer.seen) {
    EXPECT_EQ(step.substr(step.find(':')), ": Printing...") << step;
  }
  EXPECT_EQ(slow.printer.seen.front(), "open: Printing...");
  EXPECT_EQ(slow.printer.seen.back(), "close: Printing...");
}

// A Return typed while the job ran would have been taken as "Retry" and started it again.
TEST(PrinterError, KeysTypedDuringTheJobDoNotAnswerIt) {
  SlowPrintProgram slow;
  DrawBoxRows(slow.program.session);
  slow.printer.closeTypes = "<ret>";
  slow.terminal.Type("<right><ret>");  // typed once the question is seen: Abort
  PrintScreen(slow.program.session, 4, 4);
  EXPECT_EQ(slow.printer.jobs, 1);
  EXPECT_EQ(slow.terminal.KeysLeft(), 0u);
  EXPECT_EQ(slow.terminal.Beeps(), 1);
}

}  // namespace
}  // namespace tabulor
