#!/bin/bash
# Every signal whose default action ends a process (signal(7)) and that a program may catch,
# sent to the real program in the grid editor with an unsaved change: it ends with 128 + the
# signal, gives the terminal back, names the signal and writes the rescue file. SIGTRAP, among
# them, used to leave the terminal raw and the work lost. The runs go side by side, one tmux
# session and directory each, so the whole table takes seconds.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# SIGKILL cannot be caught and SIGXFSZ is ignored (a write beyond the limit fails instead).
standard=(HUP INT QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 PIPE ALRM TERM STKFLT XCPU VTALRM
  PROF IO PWR SYS)
rtmin=$(kill -l RTMIN)
rtmax=$(kill -l RTMAX)
numbers=()
for signal in "${standard[@]}"; do numbers+=("$(kill -l "$signal")"); done
for ((n = rtmin; n <= rtmax; n++)); do numbers+=("$n"); done

# The name the program gives: real-time signals counted from SIGRTMIN; SIGIO by its other name.
signal_name() {
  if (($1 == $(kill -l IO))); then
    echo SIGPOLL
  elif (($1 < rtmin)); then
    echo "SIG$(kill -l "$1")"
  elif (($1 == rtmin)); then
    echo SIGRTMIN
  else
    echo "SIGRTMIN+$(($1 - rtmin))"
  fi
}

data_set_file() {
  local value
  printf 'N   \r\nAGE \r\n--- \r\n'
  for value in "$@"; do printf '%-75s\r\n' "$(printf '%3s' "$value")"; done
}

for n in "${numbers[@]}"; do
  dir="$TMUX_TEST_DIR/s$n"
  mkdir "$dir"
  data_set_file 1 2 >"$dir/DATA"
  tmux_start "s$n" "$dir" "$BIN" DATA
done
# Each step for every run before the next step, so the runs wait on each other little.
for n in "${numbers[@]}"; do tmux_wait_for "s$n" "Press any key to continue."; tmux_keys "s$n" Enter; done
for n in "${numbers[@]}"; do tmux_wait_for "s$n" "1st Letter"; tmux_keys "s$n" E; done
for n in "${numbers[@]}"; do tmux_wait_highlight "s$n" 1 "Edit"; tmux_keys "s$n" Enter; done
for n in "${numbers[@]}"; do
  tmux_wait_for "s$n" "Line  1 AGE:"
  tmux_text "s$n" "$((n + 10))"  # never the value it had
  tmux_keys "s$n" Enter
done
for n in "${numbers[@]}"; do
  tmux_wait_for "s$n" "Line  2 AGE:"
  pid=$(tmux_program_pid "s$n") || exit 1
  kill -s "$n" "$pid"
done

for n in "${numbers[@]}"; do
  name=$(signal_name "$n")
  after=$(tmux_wait_exit "s$n")
  grep -q "EXITED:$((128 + n))" <<<"$after" || fail "$name: not ended with $((128 + n)): $after"
  grep -q "MODES:restored" <<<"$after" || fail "$name: terminal modes not restored"
  tmux_expect_restored "s$n" "$name"
  grep -qx "tabulor: ended by $name" <<<"$after" || fail "$name: the signal is not named: $after"
  grep -qF "the unsaved data set was written to DATA~1; Load DATA~1 to resume" <<<"$after" ||
    fail "$name: no rescue reported: $after"
  cmp -s <(data_set_file "$((n + 10))" 2) "$TMUX_TEST_DIR/s$n/DATA~1" || fail "$name: DATA~1 is wrong"
  tmux_ kill-session -t "s$n"
done

echo "every signal terminal test passed (${#numbers[@]} signals)"
