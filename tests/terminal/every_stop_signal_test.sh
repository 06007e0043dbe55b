#!/bin/bash
# Every signal whose default action ends a process, from SIGHUP to SIGRTMAX, sent from outside
# to a run with unsaved changes: the run ends with 128 + the signal, gives the terminal back,
# names the signal, and rescues the data set beside the current directory's files. Each run was
# started as `tabulor a/b/CDEF`, so the rescue takes the name without its directories: CDEF~1.
# Left out: SIGKILL and SIGSTOP (no program can handle them), the two the C library keeps for
# its threads, the signals whose default is to stop, to continue or nothing at all, and SIGXFSZ,
# which the program ignores (signals_test).
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

not_ending=" KILL STOP TSTP TTIN TTOU CONT CHLD URG WINCH XFSZ "
rtmin=$(kill -l RTMIN)
rtmax=$(kill -l RTMAX)
signals=()
for ((n = 1; n <= rtmax; n++)); do
  # Those between the classic signals and SIGRTMIN belong to the C library's threads.
  [ "$n" -gt 31 ] && [ "$n" -lt "$rtmin" ] && continue
  name=$(kill -l "$n" 2>/dev/null) || continue
  [[ $not_ending == *" $name "* ]] && continue
  signals+=("$n")
done
[ "${#signals[@]}" -gt 40 ] || fail "only ${#signals[@]} signals found: ${signals[*]}"

# The name the program gives a signal, as an extended regular expression: real-time signals
# count from SIGRTMIN, and SIGIO is also called SIGPOLL.
program_name() {
  if [ "$1" -eq "$rtmin" ]; then
    echo 'SIGRTMIN'
  elif [ "$1" -gt "$rtmin" ]; then
    echo "SIGRTMIN\\+$(($1 - rtmin))"
  elif [ "$(kill -l "$1")" = IO ]; then
    echo 'SIG(IO|POLL)'
  else
    echo "SIG$(kill -l "$1")"
  fi
}

# AGE holding 42; each run types its own value over it, from 100 on.
data_set_file() { printf 'N   \r\nAGE \r\n--- \r\n%-75s\r\n' "$(printf '%3s' "$1")"; }

for i in "${!signals[@]}"; do
  dir="$TMUX_TEST_DIR/w$i"
  mkdir -p "$dir/a/b"
  data_set_file 42 >"$dir/a/b/CDEF"
  tmux_start "s$i" "$dir" "$BIN" a/b/CDEF
done
# All runs at once, one step after another: each waits for its keys in its own pane.
send_all() { for i in "${!signals[@]}"; do tmux_ send-keys -t "s$i" "$@"; done; }
wait_all() { for i in "${!signals[@]}"; do tmux_wait_for "s$i" "$1"; done; }
wait_all "Press any key to continue."
send_all Enter
for i in "${!signals[@]}"; do tmux_wait_row "s$i" 6 "$(tabulor_grid_row 1 " 42")"; done
send_all E
for i in "${!signals[@]}"; do tmux_wait_highlight "s$i" 1 "Edit"; done
send_all Enter
wait_all "Line  1 AGE:"
for i in "${!signals[@]}"; do tmux_ send-keys -t "s$i" -l "$((i + 100))"; done
for i in "${!signals[@]}"; do tmux_wait_for "s$i" "Line  1 AGE: $(printf "%3s" $((i + 100)))"; done
send_all Enter
wait_all "Line  2 AGE:"

for i in "${!signals[@]}"; do
  kill -s "${signals[i]}" "$(tmux_program_pid "s$i")" || fail "no signal ${signals[i]} sent"
done
for i in "${!signals[@]}"; do
  n=${signals[i]} dir="$TMUX_TEST_DIR/w$i"
  name=$(program_name "$n")
  why="SIG$(kill -l "$n") (signal $n)"
  after=$(tmux_wait_exit "s$i") || exit 1
  grep -q "EXITED:$((128 + n))" <<<"$after" || fail "$why: not ended with $((128 + n))"
  grep -q "MODES:restored" <<<"$after" || fail "$why: terminal modes not restored"
  tmux_expect_restored "s$i" "$why"
  grep -qE "^tabulor: ended by $name(;|$)" <<<"$after" || fail "$why: the signal is not named"
  grep -qF "the unsaved data set was written to CDEF~1; Load CDEF~1 to resume" <<<"$after" ||
    fail "$why: no rescue reported: $after"
  data_set_file "$((i + 100))" >"$TMUX_TEST_DIR/expected"
  cmp -s "$TMUX_TEST_DIR/expected" "$dir/CDEF~1" ||
    fail "$why: the rescue is not CDEF~1 with the value typed: $(ls -AR "$dir")"
  data_set_file 42 | cmp -s - "$dir/a/b/CDEF" || fail "$why: a/b/CDEF was changed"
done

echo "every stop signal terminal test passed (${#signals[@]} signals)"
