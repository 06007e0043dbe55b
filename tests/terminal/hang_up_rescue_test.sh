#!/bin/bash
# Unsaved work outlives a run that ends without Quit: on a hang-up, a terminate signal or a
# terminal that goes away, the data set is written in the file format to <name>~1 (the name
# last typed at Save or Load, else "RESCUE"), a name the Load prompt takes, and an existing
# rescue file is never overwritten.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

# The file Save would write for AGE with these values, each right-aligned in its 3 columns.
expect_data_set_file() {
  local file=$1 value
  shift
  {
    printf 'N   \r\nAGE \r\n--- \r\n'
    for value in "$@"; do printf '%-75s\r\n' "$(printf '%3s' "$value")"; done
  } >"$TMUX_TEST_DIR/expected"
  [ -f "$file" ] || fail "no rescue file $file: $(ls -A "$work")"
  cmp "$TMUX_TEST_DIR/expected" "$file" || fail "$file holds: $(cat -A "$file")"
}

# Signal the program under the wrapper; it ends with 128 + the signal and gives the terminal back.
stop_with() {
  local name=$1 signal=$2 pid after
  pid=$(tmux_program_pid "$name") || exit 1
  kill -s "$signal" "$pid"
  after=$(tmux_wait_exit "$name")
  grep -q "EXITED:$((128 + $(kill -l "$signal")))" <<<"$after" ||
    fail "SIG$signal should end with status $((128 + $(kill -l "$signal")))"
  grep -q "MODES:restored" <<<"$after" || fail "modes not restored after SIG$signal"
  tmux_expect_restored "$name" "after SIG$signal"
  printf '%s\n' "$after"
}

# ---- Hang-up before any name was typed: RESCUE~1 ----
tmux_start first "$work" "$BIN"
tmux_define_age first 42
tmux_wait_for first "Line  2 AGE:"
after=$(stop_with first HUP) || exit 1
grep -qF "the unsaved data set was written to RESCUE~1" <<<"$after" ||
  fail "the rescue is not reported: $after"
expect_data_set_file "$work/RESCUE~1" 42
[ "$(ls -A "$work")" = "RESCUE~1" ] || fail "unexpected files: $(ls -A "$work")"

# The rescued copy loads by its own name at the Load prompt.
tmux_start reload "$work" "$BIN"
tmux_past_title reload
tmux_keys reload L
tmux_wait_highlight reload 1 "Load"
tmux_keys reload Enter
tmux_wait_for reload "LOAD: Enter array name:"
tmux_text reload "RESCUE~1"
tmux_keys reload Enter
tmux_wait_row reload 6 "$(tabulor_grid_row 1 " 42")"
tmux_expect_row reload 5 "  ┌─AGE$(printf '─%.0s' {1..72})┐"
tmux_expect_row reload 7 "$(tabulor_grid_row 2 "")"
tmux_keys reload Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit reload)" || fail "Quit after Load should end with 0"

# ---- A second hang-up keeps the first rescue file and takes RESCUE~2 ----
cp "$work/RESCUE~1" "$TMUX_TEST_DIR/first.save"
tmux_start second "$work" "$BIN"
tmux_define_age second 37
tmux_wait_for second "Line  2 AGE:"
stop_with second HUP >/dev/null || exit 1
cmp "$TMUX_TEST_DIR/first.save" "$work/RESCUE~1" || fail "RESCUE~1 was overwritten"
expect_data_set_file "$work/RESCUE~2" 37

# ---- After Save as DATA1 and a further change, a terminate signal writes DATA1~1 ----
tmux_start named "$work" "$BIN"
tmux_define_age named 51
tmux_wait_for named "Line  2 AGE:"
tmux_keys named Escape
tmux_wait_gone named "Line  2 AGE:"
tmux_keys named S
tmux_wait_highlight named 1 "Save"
tmux_keys named Enter
tmux_wait_for named "SAVE: Enter array name:"
tmux_text named DATA1
tmux_keys named Enter
tmux_wait_gone named "SAVE: Enter array name:"
expect_data_set_file "$work/DATA1" 51
# Edit resumes on the cell it left: record 2.
tmux_keys named E
tmux_wait_highlight named 1 "Edit"
tmux_keys named Enter
tmux_wait_for named "Line  2 AGE:"
tmux_wait_for named "AGE:"
tmux_text named 60
tmux_keys named Enter
tmux_wait_for named "Line  3 AGE:"
after=$(stop_with named TERM) || exit 1
grep -qF "the unsaved data set was written to DATA1~1" <<<"$after" ||
  fail "the rescue is not reported: $after"
expect_data_set_file "$work/DATA1~1" 51 60
expect_data_set_file "$work/DATA1" 51

# ---- The terminal goes away (the pane is killed) with unsaved changes ----
gone="$TMUX_TEST_DIR/gone"
mkdir "$gone"
tmux_start_bare gone "$gone" "$BIN"
tmux_define_age gone 19
tmux_wait_for gone "Line  2 AGE:"
pid=$(tmux_format gone '#{pane_pid}')
tmux_ kill-pane -t gone
tmux_wait_until 10 "the program to end with its terminal" eval "! kill -0 $pid 2>/dev/null"
expect_data_set_file "$gone/RESCUE~1" 19
[ "$(ls -A "$gone")" = "RESCUE~1" ] || fail "unexpected files: $(ls -A "$gone")"

echo "hang-up rescue terminal test passed"
