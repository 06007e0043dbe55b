#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printer_port.hpp"

namespace tabulor {

// A printer for tests: keeps every job's bytes, and can be not ready for a number of jobs.
class RecordingPrinter : public PrinterPort {
 public:
  std::unique_ptr<PrintJob> Open(std::string_view device) override;

  // Everything that reached the paper, all jobs one after another.
  std::string Printed() const;

  struct Job {
    std::string device;
    std::string bytes;
    bool closed = false;
  };
  std::vector<Job> jobs;
  int notReadyJobs = 0;      // the next this many jobs fail on every write
  long failAfterBytes = -1;  // when >= 0, writes fail once a job has taken this many bytes
};

}  // namespace tabulor
