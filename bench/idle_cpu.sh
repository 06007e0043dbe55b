#!/bin/bash
# Measures the real program in tmux at 80x25:
#   - time from start until the title block is on screen;
#   - CPU use (percent of one core) while idle at the main menu and while idle in a text field
#     with its blinking cursor, from utime + stime in /proc/<pid>/stat;
#   - bytes sent to the terminal for one highlight move on the main menu, and per second while
#     the text field cursor blinks.
# Usage: bench/idle_cpu.sh [path/to/tabulor] [seconds]   (default build/release/tabulor, 10 s)
here=$(cd "$(dirname "$0")" && pwd)
BIN=$(realpath "${1:-$here/../build/release/tabulor}")
SECONDS_IDLE=${2:-10}
source "$here/../tests/terminal/tmux_lib.sh"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {  # utime + stime; the fields after the command name, which holds no blanks here
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}
bytes_so_far() { stat -c %s "$TMUX_TEST_DIR/bench.out"; }
now_ns() { date +%s%N; }

idle_cpu() {  # pid seconds -> percent of one core
  local before after
  before=$(cpu_ticks "$1")
  sleep "$2"
  after=$(cpu_ticks "$1")
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$2" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

started=$(now_ns)
tmux_start_bare bench "$TMUX_TEST_DIR" "$BIN"
until tmux_screen bench | grep -qF "Press any key to continue."; do
  [ $(( ($(now_ns) - started) / 1000000000 )) -lt 10 ] || fail "no title within 10 s"
  sleep 0.005
done
title_ms=$(( ($(now_ns) - started) / 1000000 ))
pid=$(tmux_format bench '#{pane_pid}')

tmux_keys bench Space
tmux_wait_for bench "1st Letter"
sleep 0.5
menu_cpu=$(idle_cpu "$pid" "$SECONDS_IDLE")

before=$(bytes_so_far)
tmux_keys bench Right
sleep 0.5
move_bytes=$(( $(bytes_so_far) - before ))

tmux_keys bench Left S Enter
tmux_wait_for bench "SAVE: Enter array name:"
sleep 0.5
before=$(bytes_so_far)
field_cpu=$(idle_cpu "$pid" "$SECONDS_IDLE")
blink_bytes=$(( ($(bytes_so_far) - before) / SECONDS_IDLE ))
tmux_keys bench Escape

echo "title shown after:            ${title_ms} ms (includes tmux start-up)"
echo "idle at the main menu:        ${menu_cpu} % of one core over ${SECONDS_IDLE} s"
echo "idle in a text field:         ${field_cpu} % of one core over ${SECONDS_IDLE} s"
echo "one highlight move:           ${move_bytes} bytes to the terminal"
echo "blinking cursor:              ${blink_bytes} bytes per second"
