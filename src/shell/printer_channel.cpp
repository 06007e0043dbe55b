#include "shell/printer_channel.hpp"

#include <string>

#include "text/printout.hpp"

namespace tabulor {
namespace {

// Opening, writing and closing may each wait for the printer: what the screen says about the
// job is shown before each of them.
std::unique_ptr<PrintJob> OpenShown(Session& session, std::string_view device) {
  session.Show();
  return session.printer.Open(device);
}

}  // namespace

PrinterChannel::PrinterChannel(Session& session, std::string_view device)
    : session_(session), job_(OpenShown(session, device)) {}

PrinterChannel::~PrinterChannel() {
  if (job_) Close();
}

void PrinterChannel::Write(std::string_view text) {
  Send(WrappedForPrinter(text, width_, column_));
}

void PrinterChannel::WriteLine(std::string_view text) {
  Send(WrappedForPrinter(text, width_, column_) + "\r\n");
  column_ = 0;
}

void PrinterChannel::Close() {
  if (!job_) return;
  session_.Show();
  bool closed = job_->Close();
  job_.reset();
  if (!closed) session_.ErrorFlag = true;
}

bool PrinterChannel::CloseReady() {
  session_.ErrorFlag = false;
  Close();
  return !session_.ErrorFlag;
}

void PrinterChannel::Send(std::string_view bytes) {
  if (bytes.empty()) return;
  session_.Show();
  if (!job_ || !job_->Write(bytes)) session_.ErrorFlag = true;
}

}  // namespace tabulor
