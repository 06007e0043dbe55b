#!/bin/bash
# A window too small for the screen shows only the request to enlarge it, and the keys typed
# meanwhile are dropped: they would answer what cannot be seen. Quit, Return, N, Return typed
# blind would quit and drop an unsaved edit without the question ever being visible; instead
# nothing happens, and the screen comes back as it was.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

tmux_start small "$work" "$BIN"
tmux_define_age small 42
tmux_wait_for small "Line  2 AGE:"
tmux_keys small Escape
tmux_wait_gone small "Line  2 AGE:"
tmux_wait_row small 1 "Define Edit Save Load Sort Analyze Print Quit"
before=$(tmux_screen small)
highlighted=$(tmux_highlight small 1)

for size in "60 20" "79 25" "120 12" "80 23"; do
  read -r columns rows <<<"$size"
  tmux_resize small "$columns" "$rows"
  tmux_wait_row small 1 "Please enlarge the terminal to 80x24"
  tmux_keys small Q Enter N Enter Y Enter
  sleep 0.5
  [ "$(tmux_format small '#{pane_dead}')" = 0 ] ||
    fail "keys typed at ${columns}x$rows ended the program: $(tmux_wait_exit small)"
  tmux_expect_row small 1 "Please enlarge the terminal to 80x24"

  tmux_resize small 80 25
  tmux_wait_row small 1 "Define Edit Save Load Sort Analyze Print Quit"
  tmux_wait_until 5 "the screen as it was before ${columns}x$rows" \
    eval '[ "$(tmux_screen small)" = "$before" ]'
  tmux_expect_highlight small 1 "$highlighted"
  tmux_expect_row small 6 "$(tabulor_grid_row 1 " 42")"
done

# The same keys with the screen shown: Quit asks its question, and N drops the edit knowingly.
tmux_keys small Q
tmux_wait_highlight small 1 "Quit"
tmux_keys small Enter
tmux_wait_for small "Current array has changed.  Save? (Y/N):"
tmux_keys small N Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit small)" || fail "Quit should end with 0"

echo "small window terminal test passed"
