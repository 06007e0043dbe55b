#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer_port.hpp"

namespace tabulor {

// The printer of a real run. The destination is one text, as TABULOR_PRINTER gives it:
// - empty: the job is appended to the file "LPT1.PRN" in the current directory;
// - a path: the job is appended to that file or device;
// - "|command args": the command (found on PATH, started without a shell, its words split on
//   blanks) reads the job on its standard input; it failing to start or exiting non-zero means
//   the printer is not ready. It runs in a session of its own, without a controlling terminal;
//   when it does not take the job, or has not ended `patience` after it, it is killed with
//   every process it started (its process group).
// A destination that does not take the bytes within `patience` counts as not ready, so a
// stalled printer never hangs the program.
class SystemPrinterPort : public PrinterPort {
 public:
  // The destination from the environment variable TABULOR_PRINTER, read once here.
  SystemPrinterPort();
  explicit SystemPrinterPort(std::string destination,
                             std::chrono::milliseconds patience = std::chrono::seconds(5));

  std::unique_ptr<PrintJob> Open(std::string_view device) override;

  const std::string& Destination() const { return destination_; }

 private:
  std::string destination_;
  std::chrono::milliseconds patience_;
};

}  // namespace tabulor
