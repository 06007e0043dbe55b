#!/bin/bash
# Measures the real program in tmux at 80x25:
#   - time from start until the title block is on screen;
#   - while idle at the main menu, in a text field with its blinking cursor, in a Y/N question
#     and at a "Press Return." notice: CPU use (percent of one core, from utime + stime in
#     /proc/<pid>/stat) and wakeups per second (voluntary context switches from
#     /proc/<pid>/status: each is one sleep that ended);
#   - bytes sent to the terminal for one highlight move on the main menu, and per second while
#     the text field cursor blinks.
# Targets: no wakeup at the main menu; at most 4 a second and below 0.1 % of a core elsewhere.
# Usage: bench/idle_cpu.sh [path/to/tabulor] [seconds]   (default build/release/tabulor, 20 s)
here=$(cd "$(dirname "$0")" && pwd)
BIN=$(realpath "${1:-$here/../build/release/tabulor}")
SECONDS_IDLE=${2:-20}
source "$here/../tests/terminal/tmux_lib.sh"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {  # utime + stime; the fields after the command name, which holds no blanks here
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}
wakeups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/status"; }
bytes_so_far() { stat -c %s "$TMUX_TEST_DIR/bench.out"; }
now_ns() { date +%s%N; }

# Sets cpu (percent of one core) and wakes (per second) for pid over the given seconds.
idle() {
  local ticks_before wakes_before ticks_after wakes_after
  ticks_before=$(cpu_ticks "$1")
  wakes_before=$(wakeups "$1")
  sleep "$2"
  ticks_after=$(cpu_ticks "$1")
  wakes_after=$(wakeups "$1")
  cpu=$(awk -v t="$((ticks_after - ticks_before))" -v hz="$ticks_per_second" -v s="$2" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }')
  wakes=$(awk -v w="$((wakes_after - wakes_before))" -v s="$2" 'BEGIN { printf "%.1f", w / s }')
}

started=$(now_ns)
tmux_start_bare bench "$TMUX_TEST_DIR" "$BIN"
until tmux_screen bench | grep -qF "Press any key to continue."; do
  [ $((($(now_ns) - started) / 1000000000)) -lt 10 ] || fail "no title within 10 s"
  sleep 0.005
done
title_ms=$((($(now_ns) - started) / 1000000))
pid=$(tmux_format bench '#{pane_pid}')

tmux_keys bench Space
tmux_wait_for bench "1st Letter"
sleep 0.5
idle "$pid" "$SECONDS_IDLE"
menu_cpu=$cpu menu_wakes=$wakes

before=$(bytes_so_far)
tmux_keys bench Right
sleep 0.5
move_bytes=$(($(bytes_so_far) - before))

# The Save prompt: a text field of 8 with its blinking cursor.
tmux_keys bench S
tmux_wait_highlight bench 1 "Save"
tmux_keys bench Enter
tmux_wait_for bench "SAVE: Enter array name:"
sleep 0.5
before=$(bytes_so_far)
idle "$pid" "$SECONDS_IDLE"
field_cpu=$cpu field_wakes=$wakes
blink_bytes=$((($(bytes_so_far) - before) / SECONDS_IDLE))

# Return with no name: the save fails, and its notice waits for Return.
tmux_keys bench Enter
tmux_wait_for bench "Press Return."
sleep 0.5
idle "$pid" "$SECONDS_IDLE"
notice_cpu=$cpu notice_wakes=$wakes
tmux_keys bench Enter
tmux_wait_gone bench "Press Return."

# Define one variable; "Another variable (Y/N)?" is a field of one with its cursor.
tmux_keys bench D
tmux_wait_highlight bench 1 "Define"
tmux_keys bench Enter
tmux_wait_for bench "width (1-10):"
tmux_text bench 3
tmux_keys bench Enter
tmux_wait_for bench "Variable name:"
tmux_text bench AGE
tmux_keys bench Enter
tmux_wait_for bench "Text/Numeric:"
tmux_text bench N
tmux_keys bench Enter
tmux_wait_for bench "Another variable (Y/N)?"
sleep 0.5
idle "$pid" "$SECONDS_IDLE"
question_cpu=$cpu question_wakes=$wakes

echo "title shown after:            ${title_ms} ms (includes tmux start-up)"
echo "idle at the main menu:        ${menu_cpu} % of one core, ${menu_wakes} wakeups/s over ${SECONDS_IDLE} s"
echo "idle in a text field:         ${field_cpu} % of one core, ${field_wakes} wakeups/s over ${SECONDS_IDLE} s"
echo "idle in a Y/N question:       ${question_cpu} % of one core, ${question_wakes} wakeups/s over ${SECONDS_IDLE} s"
echo "idle at a Press Return notice: ${notice_cpu} % of one core, ${notice_wakes} wakeups/s over ${SECONDS_IDLE} s"
echo "one highlight move:           ${move_bytes} bytes to the terminal"
echo "blinking cursor:              ${blink_bytes} bytes per second"
