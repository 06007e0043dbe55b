#!/bin/bash
# Changes the user chose not to save at Load's question are still only in memory while the
# Load prompt waits: a hang-up there writes them to a rescue file (it wrote none), with the
# permissions of the file the data set came from, or 600 when there is none.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# The file Save would write for AGE with these values, each right-aligned in its 3 columns.
data_set_file() {
  local value
  printf 'N   \r\nAGE \r\n--- \r\n'
  for value in "$@"; do printf '%-75s\r\n' "$(printf '%3s' "$value")"; done
}

# From the main menu: Load, N to the question about the changes; the Load prompt waits.
decline_at_load() {  # name
  tmux_keys "$1" L
  tmux_wait_highlight "$1" 1 "Load"
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "Current array has changed.  Save? (Y/N):"
  tmux_text "$1" N
  tmux_keys "$1" Enter
  tmux_wait_row "$1" 2 "LOAD: Enter array name:"
}

# The program ends by SIGHUP with the terminal given back and names its rescue file, which
# must hold the values and have the mode given.
hang_up_and_expect() {  # name dir rescue mode value...
  local name=$1 dir=$2 rescue=$3 mode=$4 pid after
  shift 4
  pid=$(tmux_program_pid "$name") || exit 1
  kill -s HUP "$pid"
  after=$(tmux_wait_exit "$name")
  grep -q "EXITED:129" <<<"$after" || fail "$name: SIGHUP should end with status 129"
  grep -q "MODES:restored" <<<"$after" || fail "$name: modes not restored"
  tmux_expect_restored "$name" "$name"
  grep -qF "the unsaved data set was written to $rescue; Load $rescue to resume" <<<"$after" ||
    fail "$name: no rescue reported: $after"
  cmp <(data_set_file "$@") "$dir/$rescue" || fail "$name: $rescue holds: $(cat -A "$dir/$rescue")"
  [ "$(stat -c %a "$dir/$rescue")" = "$mode" ] ||
    fail "$name: $rescue has mode $(stat -c %a "$dir/$rescue"), not $mode"
}

# ---- A data set never saved: RESCUE~1, owner-only ----
fresh="$TMUX_TEST_DIR/fresh"
mkdir "$fresh"
tmux_start fresh "$fresh" "$BIN"
tmux_define_age fresh 42
tmux_wait_for fresh "Line  2 AGE:"
tmux_keys fresh Escape
tmux_wait_gone fresh "Line  2 AGE:"
decline_at_load fresh
hang_up_and_expect fresh "$fresh" "RESCUE~1" 600 42

# ---- A data set loaded from a file of mode 640 and changed: DATA~1, mode 640; DATA as it was ----
loaded="$TMUX_TEST_DIR/loaded"
mkdir "$loaded"
data_set_file 42 37 >"$loaded/DATA"
chmod 640 "$loaded/DATA"
cp "$loaded/DATA" "$TMUX_TEST_DIR/DATA.before"
edit_first_value() {  # name value
  tmux_past_title "$1"
  tmux_keys "$1" E
  tmux_wait_highlight "$1" 1 "Edit"
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "Line  1 AGE:"
  tmux_text "$1" "$2"
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "Line  2 AGE:"
  tmux_keys "$1" Escape
  tmux_wait_gone "$1" "Line  2 AGE:"
}
tmux_start loaded "$loaded" "$BIN" DATA
edit_first_value loaded 7
decline_at_load loaded
hang_up_and_expect loaded "$loaded" "DATA~1" 640 7 37
cmp "$TMUX_TEST_DIR/DATA.before" "$loaded/DATA" || fail "DATA was changed"

# ---- The same after a name that is not found: the question is not asked again, and the
# changes are still rescued (under the name last typed, which has no file: 600) ----
missing="$TMUX_TEST_DIR/missing"
mkdir "$missing"
data_set_file 42 37 >"$missing/DATA"
chmod 640 "$missing/DATA"
tmux_start missing "$missing" "$BIN" DATA
edit_first_value missing 9
decline_at_load missing
tmux_text missing NOSUCH
tmux_keys missing Enter
tmux_wait_row missing 3 "Error -- NOSUCH   not found."
tmux_wait_row missing 2 "LOAD: Enter array name:"
hang_up_and_expect missing "$missing" "NOSUCH~1" 600 9 37

echo "load prompt hang-up terminal test passed"
