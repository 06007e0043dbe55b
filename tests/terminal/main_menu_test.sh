#!/bin/bash
# The real program in tmux: command line, title, main menu keys, resize, Quit and the ways a run
# can end, each of which must give the terminal back as it found it.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# Command line (no terminal needed).
out=$("$BIN" --help) || fail "--help exit status $?"
grep -q '^usage: tabulor' <<<"$out" || fail "--help printed: $out"
out=$("$BIN" --version) || fail "--version exit status $?"
grep -Eq '^tabulor [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" || fail "--version printed: $out"
"$BIN" --frobnicate >/dev/null 2>"$TMUX_TEST_DIR/err"
[ $? -eq 2 ] && grep -q '^usage:' "$TMUX_TEST_DIR/err" || fail "an unknown argument must give exit 2"
"$BIN" </dev/null >/dev/null 2>"$TMUX_TEST_DIR/err"
[ $? -eq 2 ] && grep -q 'not a terminal' "$TMUX_TEST_DIR/err" || fail "stdin not a terminal"

# Title, then the main menu. The title takes any key, an extended one too, and swallows it.
tmux_start menu "$TMUX_TEST_DIR" "$BIN"
tmux_wait_for menu "Press any key to continue."
tmux_keys menu F1
tmux_wait_for menu "1st Letter"
tmux_expect_row menu 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_highlight menu 1 "Define"
# Key-help line of a bar on row 1.
tmux_expect_row menu 24 "←─→─1st Letter─change ◄─┘─select"
[ "$(tmux_format menu '#{alternate_on}')" = 1 ] || fail "the program should use the alternate screen"

# Right and Left arrows, wrapping at both ends.
tmux_keys menu Right
tmux_expect_highlight menu 1 "Edit"
tmux_keys menu Left Left
tmux_expect_highlight menu 1 "Quit"
tmux_keys menu Right
tmux_expect_highlight menu 1 "Define"
# S steps through Save and Sort and wraps; the letter moves the highlight, nothing runs.
tmux_keys menu S
tmux_expect_highlight menu 1 "Save"
tmux_keys menu s
tmux_expect_highlight menu 1 "Sort"
tmux_keys menu S
tmux_expect_highlight menu 1 "Save"
# Escape and other named keys end the bar; it is shown again with the highlight kept.
tmux_keys menu Escape Up Home
tmux_expect_row menu 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_highlight menu 1 "Save"

# Too small a terminal asks to be enlarged; back at 80x25 the screen is whole again.
tmux_ resize-window -t menu -x 60 -y 20
tmux_wait_for menu "Please enlarge the terminal to 80x24"
tmux_ resize-window -t menu -x 80 -y 25
tmux_wait_for menu "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_row menu 24 "←─→─1st Letter─change ◄─┘─select"
tmux_expect_highlight menu 1 "Save"

# Quit with nothing changed asks nothing: the farewell stays above the shell.
tmux_keys menu Q Enter
after=$(tmux_wait_exit menu)
grep -q "EXITED:0" <<<"$after" || fail "Quit should end with status 0"
grep -q "Thank you for using Tabulor." <<<"$after" || fail "no farewell after the run"
grep -q "MODES:restored" <<<"$after" || fail "terminal modes not restored after Quit"
tmux_expect_restored menu "after Quit"

# SIGTERM and a crash end the run with the terminal restored: 128 + the signal number.
for signal in TERM SEGV; do
  tmux_start "sig$signal" "$TMUX_TEST_DIR" "$BIN"
  tmux_wait_for "sig$signal" "Press any key to continue."
  pid=$(pgrep -P "$(tmux_format "sig$signal" '#{pane_pid}')" -x tabulor) || fail "no process"
  kill -s "$signal" "$pid"
  status=$((128 + $(kill -l "$signal")))
  after=$(tmux_wait_exit "sig$signal")
  grep -q "EXITED:$status" <<<"$after" || fail "SIG$signal should end with status $status"
  grep -q "MODES:restored" <<<"$after" || fail "modes not restored after SIG$signal"
  tmux_expect_restored "sig$signal" "after SIG$signal"
done

# A terminal that goes away (the pane is killed) ends the program; it must not spin.
tmux_start_bare gone "$TMUX_TEST_DIR" "$BIN"
tmux_wait_for gone "Press any key to continue."
pid=$(tmux_format gone '#{pane_pid}')
tmux_ kill-pane -t gone
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "the program outlived its terminal"

echo "main menu terminal test passed"
