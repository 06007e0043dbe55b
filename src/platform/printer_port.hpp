#pragma once

#include <memory>
#include <string_view>

namespace tabulor {

// One print job on the printer port, from opening the device to closing it.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // False when the destination is not ready; the bytes are then lost.
  virtual bool Write(std::string_view bytes) = 0;
  // False when the destination reports failure at the end of the job.
  virtual bool Close() = 0;
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Opens a job on "LPT1" or "LPT1:". Never null: a destination that cannot be opened gives a job
  // whose every write fails, as a printer that is not ready does.
  virtual std::unique_ptr<PrintJob> Open(std::string_view device) = 0;
};

}  // namespace tabulor
