#pragma once

#include <memory>
#include <string_view>

#include "platform/printer_port.hpp"
#include "shell/session.hpp"

namespace tabulor {

// One print job as channel 1. Lines end with CR LF; a line longer than the channel's width is
// continued on a new line. A failed write or close sets ErrorFlag and is otherwise lost.
class PrinterChannel {
 public:
  PrinterChannel(Session& session, std::string_view device);
  ~PrinterChannel();
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  void SetWidth(int width) { width_ = width; }
  // Text without a line end; the line goes on.
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  void Close();
  // Closes the job and tells whether the destination took its end: one that fails only when the
  // job ends is not ready all the same. ErrorFlag is cleared first, so only the close decides.
  bool CloseReady();

 private:
  void Send(std::string_view bytes);

  Session& session_;
  std::unique_ptr<PrintJob> job_;
  int width_ = 80;
  int column_ = 0;
};

}  // namespace tabulor
