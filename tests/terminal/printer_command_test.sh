#!/bin/bash
# A print command runs without the program's terminal: what it writes to /dev/tty does not
# reach the screen (it used to be drawn over it). One that overruns its 5 seconds is killed
# with every process it started (they used to live on).
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"

# Writes to the terminal if it can, then takes the job.
cat >"$TMUX_TEST_DIR/noisy-printer" <<SCRIPT
#!/bin/sh
printf 'SPOILED' >/dev/tty 2>/dev/null && echo reached >"$TMUX_TEST_DIR/tty"
cat >"$TMUX_TEST_DIR/noisy.out"
SCRIPT
# Starts a child that sleeps, then sleeps itself without reading.
cat >"$TMUX_TEST_DIR/stuck-printer" <<SCRIPT
#!/bin/sh
sleep 300 &
echo \$! >"$TMUX_TEST_DIR/child.pid"
exec sleep 300
SCRIPT
chmod +x "$TMUX_TEST_DIR/noisy-printer" "$TMUX_TEST_DIR/stuck-printer"

print_class() {  # name printer-command
  tmux_start "$1" "$work" env "TABULOR_PRINTER=|$2" "$BIN" CLASS
  tmux_past_title "$1"
  tmux_wait_for "$1" "Adams"
  tmux_keys "$1" P
  tmux_wait_highlight "$1" 1 "Print"
  tmux_keys "$1" Enter
}

# ---- /dev/tty ----
print_class noisy "$TMUX_TEST_DIR/noisy-printer"
tmux_wait_until 15 "the job" test -s "$TMUX_TEST_DIR/noisy.out"
tmux_wait_row noisy 2 "" 15
[ -e "$TMUX_TEST_DIR/tty" ] && fail "the print command could open /dev/tty"
tmux_screen noisy | grep -qF SPOILED && fail "the print command wrote on the screen"
grep -qF "Adams" "$TMUX_TEST_DIR/noisy.out" || fail "the job did not reach the command"
tmux_keys noisy Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit noisy)" || fail "Quit should end with 0"

# ---- An overrun: after 5 seconds the printer is not ready, and the command's child is gone ----
print_class stuck "$TMUX_TEST_DIR/stuck-printer"
tmux_wait_for stuck "Error -- Print device not ready." 20
child=$(cat "$TMUX_TEST_DIR/child.pid")
ended() {  # gone, or a zombie that nobody reaps
  [ ! -e "/proc/$child" ] || [ "$(awk '{ print $3 }' <<<"$(sed 's/.*) //' "/proc/$child/stat")")" = Z ]
}
tmux_wait_until 10 "the command's child to end" ended
tmux_keys stuck Right
tmux_wait_highlight stuck 3 "Abort"
tmux_keys stuck Enter
tmux_wait_row stuck 3 ""
tmux_keys stuck Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit stuck)" || fail "Quit should end with 0"

echo "printer command terminal test passed"
