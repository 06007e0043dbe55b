#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/file_store.hpp"

namespace tabulor {

// The name that stands for standard input or standard output where a file name is taken.
inline constexpr std::string_view kStandardStream = "-";

// Standard output (or another descriptor) as a stream that writes each piece at once with
// write(2) and keeps the errno of a write that failed, so that the message can give the reason.
class DescriptorOutput : public std::ostream {
 public:
  explicit DescriptorOutput(int fd);
  // The errno of the first failed write, or 0.
  int Error() const { return buffer_.error; }

 private:
  struct Buffer : std::streambuf {
    int fd = -1;
    int error = 0;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type c) override;
  };
  Buffer buffer_;
};

// Writes a command's output to out, standard output, and flushes it. False when it could not
// be written, with "tabulor: cannot write to standard output: <reason>" on err; a reader that
// has gone away (EPIPE) ends the command quietly, as it does any command in a pipeline.
bool WriteStandardOutput(std::ostream& out, std::string_view bytes, std::ostream& err);

// Standard input in parts, in order, until its end or until part returns false; kTooLarge
// (with nothing more read) beyond limit bytes.
FileStatus ReadStandardInput(const std::function<bool(std::string_view)>& part, std::size_t limit);

// "standard input" (or output, as direction says) for "-", otherwise the name with its control
// codes escaped: every message names a file so.
std::string ShownFileName(const std::string& name, std::string_view direction = "input");

// A word of a command line that a message suggests, as a shell takes it back: in single quotes
// unless it is made of characters no shell treats specially; control codes escaped.
std::string QuotedForShell(std::string_view word);

}  // namespace tabulor
