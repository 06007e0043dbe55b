#!/bin/bash
# A fault inside the program itself (a bad pointer, a stack overflow, a division by zero, ...),
# not a signal sent from outside, still gives the terminal back: the modes it was found in (line
# editing and echo), the normal screen and a visible cursor; the run ends by the fault's signal.
# The program has no way to crash on purpose, so a small library preloaded into it (which needs
# a dynamically linked build) commits the fault inside read(2) when the key read is Ctrl-]
# (byte 0x1d), where a fault in the program's own key handling would strike.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

readelf -d "$BIN" 2>/dev/null | grep -q '(NEEDED)' ||
  fail "$BIN is linked statically: a preloaded library cannot reach it; test a dev build"

shim="$TMUX_TEST_DIR/crash_shim.so"
cat >"$TMUX_TEST_DIR/crash_shim.c" <<'SHIM'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

static int Deeper(volatile int depth) {
  volatile char frame[4096];
  frame[0] = (char)depth;
  return Deeper(depth + 1) + frame[0];
}

/* Each fault as the processor or the C library raises it, none by kill(2). */
static void Crash(const char* fault) {
  if (strcmp(fault, "segv") == 0) {
    int* volatile nowhere = NULL;
    *nowhere = 1;
  } else if (strcmp(fault, "stack") == 0) {
    Deeper(0);
  } else if (strcmp(fault, "fpe") == 0) {
    volatile int seven = 7, zero = 0;
    volatile int quotient = seven / zero;
    (void)quotient;
  } else if (strcmp(fault, "ill") == 0) {
    __builtin_trap();
  } else if (strcmp(fault, "bus") == 0) {
    char path[] = "/tmp/crash-shim-XXXXXX";
    int file = mkstemp(path);
    unlink(path);
    if (ftruncate(file, 4096) != 0) return;
    volatile char* page = mmap(NULL, 4096, PROT_READ, MAP_SHARED, file, 0);
    if (page == MAP_FAILED || ftruncate(file, 0) != 0) return;
    (void)page[0];
  } else if (strcmp(fault, "abort") == 0) {
    abort();
  } else if (strcmp(fault, "trap") == 0) {
    __asm__ volatile("int3");
  } else if (strcmp(fault, "sys") == 0) {
    raise(SIGSYS);
  }
}

static ssize_t (*realRead)(int, void*, size_t);

ssize_t read(int fd, void* buffer, size_t count) {
  if (realRead == NULL) realRead = (ssize_t (*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  ssize_t got = realRead(fd, buffer, count);
  if (fd == 0 && got > 0 && memchr(buffer, 0x1d, (size_t)got) != NULL) {
    const char* fault = getenv("CRASH_SHIM_FAULT");
    Crash(fault != NULL ? fault : "segv");
  }
  return got;
}

ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size) {
  (void)size;
  return read(fd, buffer, count);
}
SHIM
"${CC:-cc}" -shared -fPIC -O0 -o "$shim" "$TMUX_TEST_DIR/crash_shim.c" -ldl 2>"$TMUX_TEST_DIR/cc.err" ||
  fail "the crash library does not build: $(cat "$TMUX_TEST_DIR/cc.err")"

# After the run the pane shows the modes the shell finds, then the wrapper's MODES and EXITED.
# No core file: the run is meant to crash. ASan must not insist on coming first.
crash_run() {  # name fault
  tmux_start "$1" "$TMUX_TEST_DIR" sh -c \
    'ulimit -c 0; ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD="$1" CRASH_SHIM_FAULT="$2" "$0"
     status=$?; stty -a; exit $status' "$BIN" "$shim" "$2"
}

# The fault, the signal it raises, and where the program waits when the key comes.
cases=(
  "segv SEGV menu"
  "segv SEGV field"
  "stack SEGV menu"
  "fpe FPE menu"
  "ill ILL field"
  "bus BUS menu"
  "abort ABRT menu"
  "trap TRAP menu"
  "sys SYS menu"
)
# All runs at once: each waits for its key in its own pane.
for i in "${!cases[@]}"; do
  read -r fault _ _ <<<"${cases[i]}"
  crash_run "c$i" "$fault"
done
for i in "${!cases[@]}"; do
  read -r _ _ place <<<"${cases[i]}"
  tmux_past_title "c$i"
  if [ "$place" = field ]; then # the blinking cursor of the Load prompt
    tmux_keys "c$i" L
    tmux_wait_highlight "c$i" 1 "Load"
    tmux_keys "c$i" Enter
    tmux_wait_for "c$i" "LOAD: Enter array name:"
  fi
done
for i in "${!cases[@]}"; do tmux_hex "c$i" 1d; done

for i in "${!cases[@]}"; do
  read -r fault signal place <<<"${cases[i]}"
  why="a $fault fault in the $place"
  after=$(tmux_wait_exit "c$i") || exit 1
  modes=$(grep -E '(^| )-?icanon( |$)' <<<"$after")
  grep -qE '(^| )icanon( |$)' <<<"$modes" && grep -qE '(^| )echo( |$)' <<<"$modes" ||
    fail "$why leaves the terminal without line editing and echo: $modes"
  grep -q "EXITED:$((128 + $(kill -l "$signal")))" <<<"$after" ||
    fail "$why should end the run by SIG$signal: $(grep EXITED <<<"$after")"
  grep -q "MODES:restored" <<<"$after" || fail "$why leaves other modes than it found"
  tmux_expect_restored "c$i" "$why"
done

echo "crash restore terminal test passed"
