// The yardstick of one short command: a static program that prints a line and exits, so a
// tabulor process can be given as a multiple of what starting any process costs here.
#include <cstdio>

int main() {
  std::puts("hello, world");
  return 0;
}
