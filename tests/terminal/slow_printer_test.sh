#!/bin/bash
# A print command that takes its time: what the program says about the job is on the screen
# while it runs, and keys typed meanwhile do not answer the Retry/Abort question that comes
# after a failed job.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"

# Counts its jobs, reads the job, takes two seconds and reports failure.
cat >"$TMUX_TEST_DIR/slow-printer" <<SCRIPT
#!/bin/sh
echo job >>"$TMUX_TEST_DIR/jobs"
cat >/dev/null
sleep 2
exit \${1:-0}
SCRIPT
chmod +x "$TMUX_TEST_DIR/slow-printer"

start_with_class() {  # name printer-command
  tmux_start "$1" "$work" env "TABULOR_PRINTER=|$2" "$BIN"
  tmux_past_title "$1"
  tmux_keys "$1" L
  tmux_wait_highlight "$1" 1 "Load"
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "LOAD: Enter array name:"
  tmux_text "$1" CLASS
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "Adams"
  tmux_keys "$1" P
  tmux_wait_highlight "$1" 1 "Print"
}

# ---- The message is seen during the job, not only after it ----
start_with_class ok "$TMUX_TEST_DIR/slow-printer"
tmux_keys ok Enter
tmux_wait_row ok 2 "Printing CLASS   ..." 1
tmux_wait_row ok 2 "" 5
[ "$(wc -l <"$TMUX_TEST_DIR/jobs")" = 1 ] || fail "not one job"
tmux_keys ok Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit ok)" || fail "Quit should end with 0"

# ---- Returns typed while a failing job runs: the question waits for a key typed after it ----
rm "$TMUX_TEST_DIR/jobs"
start_with_class failing "$TMUX_TEST_DIR/slow-printer 1"
tmux_keys failing Enter
tmux_wait_row failing 2 "Printing CLASS   ..." 1
tmux_keys failing Enter Enter
tmux_wait_for failing "Error -- Print device not ready." 5
sleep 1
tmux_expect_part failing 3 1 "Error -- Print device not ready. Retry Abort"
[ "$(wc -l <"$TMUX_TEST_DIR/jobs")" = 1 ] || fail "a Return typed during the job answered Retry"
tmux_keys failing Right
tmux_wait_highlight failing 3 "Abort"
tmux_keys failing Enter
tmux_wait_row failing 3 ""
tmux_keys failing Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit failing)" || fail "Quit should end with 0"
[ "$(wc -l <"$TMUX_TEST_DIR/jobs")" = 1 ] || fail "Abort started another job"

echo "slow printer terminal test passed"
