#include "shell/printer_channel.hpp"

#include <string>

namespace tabulor {
namespace {

// The text as the device receives it, a line end inserted wherever the line has reached width.
std::string Wrapped(std::string_view text, int width, int& column) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      column = 0;
    } else if (static_cast<unsigned char>(c) >= 32) {
      // Control codes such as the form feed take no column.
      if (column == width) {
        bytes += "\r\n";
        column = 0;
      }
      ++column;
    }
    bytes += c;
  }
  return bytes;
}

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
  Send(Wrapped(text, width_, column_));
}

void PrinterChannel::WriteLine(std::string_view text) {
  Send(Wrapped(text, width_, column_) + "\r\n");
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
