/*
 * Carries a command's bytes to and from the standard descriptors and makes names and words fit to
 * show in messages. Output passes through a stream whose buffer hands each piece straight to
 * write(2) and remembers the first errno, which WriteStandardOutput then turns into a message or a
 * silent false. Input arrives in blocks that go to a callback as they are read.
 */
#include "app/standard_streams.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "records/csv_text.hpp"

namespace tabulor {

// The base is built before buffer_ exists, so it starts with no buffer; rdbuf then attaches the
// real one and clears the error state that the null buffer set.
DescriptorOutput::DescriptorOutput(int fd) : std::ostream(nullptr) {
  buffer_.fd = fd;
  rdbuf(&buffer_);
}

std::streamsize DescriptorOutput::Buffer::xsputn(const char* bytes, std::streamsize count) {
  // After a failure nothing more is sent, so error keeps the first errno.
  if (error != 0) return 0;
  std::streamsize written = 0;
  while (written < count) {
    ssize_t n = ::write(fd, bytes + written, static_cast<std::size_t>(count - written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    // A short write is the file-size limit or a full disk reached; the next write says which.
    written += n;
  }
  return written;
}

DescriptorOutput::int_type DescriptorOutput::Buffer::overflow(int_type c) {
  // An eof argument carries no byte to write, so it must report success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

bool WriteStandardOutput(std::ostream& out, std::string_view bytes, std::ostream& err) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (out) return true;
  const auto* descriptor = dynamic_cast<const DescriptorOutput*>(&out);
  int error = descriptor != nullptr ? descriptor->Error() : 0;
  if (error == EPIPE) return false;
  err << "tabulor: cannot write to standard output";
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return false;
}

FileStatus ReadStandardInput(const std::function<bool(std::string_view)>& part, std::size_t limit) {
  char buffer[65536];
  std::size_t total = 0;
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {FileProblem::kCannotRead, errno};
    if (n == 0) return {};
    total += static_cast<std::size_t>(n);
    // The block that crosses the limit is not passed on, but earlier blocks already were.
    if (total > limit) return {FileProblem::kTooLarge, EFBIG};
    if (!part(std::string_view(buffer, static_cast<std::size_t>(n)))) return {};
  }
}

std::string QuotedForShell(std::string_view word) {
  constexpr std::string_view kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._/+,:@%=-";
  // An empty word needs the quotes too, or the shell would drop it.
  if (!word.empty() && word.find_first_not_of(kPlain) == std::string_view::npos) {
    return std::string(word);
  }
  std::string quoted = "'";
  // A quote inside closes the string, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return EscapeControlCodes(quoted + "'");
}

std::string ShownFileName(const std::string& name, std::string_view direction) {
  if (name == kStandardStream) return "standard " + std::string(direction);
  return EscapeControlCodes(name);
}

}  // namespace tabulor
