/*
 * Keeps print jobs in memory: Open appends a record to jobs, and the job it returns writes into
 * that record, so the printer and its records must outlive it.
 */
#include "platform/recording_printer.hpp"

namespace tabulor {
namespace {

class RecordingJob : public PrintJob {
 public:
  RecordingJob(RecordingPrinter& printer, std::size_t index, bool ready)
      : printer_(printer), index_(index), ready_(ready) {}

  bool Write(std::string_view bytes) override {
    RecordingPrinter::Job& job = printer_.jobs[index_];
    if (!ready_) return false;
    // A write that would pass the limit is refused whole: with a limit of 10 and 8 bytes held, 3
    // more fail but 2 fit.
    if (printer_.failAfterBytes >= 0 &&
        static_cast<long>(job.bytes.size() + bytes.size()) > printer_.failAfterBytes) {
      return false;
    }
    job.bytes.append(bytes);
    return true;
  }

  bool Close() override {
    printer_.jobs[index_].closed = true;
    // A job that only hit the byte limit still closes with true.
    return ready_;
  }

 private:
  RecordingPrinter& printer_;
  // An index, since a later Open may reallocate jobs and leave a reference dangling.
  std::size_t index_;
  bool ready_;
};

}  // namespace

std::unique_ptr<PrintJob> RecordingPrinter::Open(std::string_view device) {
  jobs.push_back(Job{std::string(device), "", false});
  bool ready = notReadyJobs <= 0;
  if (!ready) --notReadyJobs;
  return std::make_unique<RecordingJob>(*this, jobs.size() - 1, ready);
}

std::string RecordingPrinter::Printed() const {
  std::string all;
  for (const Job& job : jobs)
    all += job.bytes;
  return all;
}

}  // namespace tabulor
