// The yardstick of the start-up: a static program that sends the bytes of a file to its terminal
// in one write and then waits for input, as the program waits for a key at its title.
#include <fcntl.h>
#include <unistd.h>

#include <array>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  static std::array<char, 1 << 20> bytes;
  ssize_t count = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (count <= 0 || ::write(STDOUT_FILENO, bytes.data(), static_cast<size_t>(count)) != count) {
    return 1;
  }
  char key = 0;
  return ::read(STDIN_FILENO, &key, 1) == 1 ? 0 : 1;
}
