#!/bin/bash
# tabulor NAME in the real program: the data set shows in the grid behind the title and Save
# offers its name; a file Load refuses starts an empty data set with the reason on row 3.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"
printf 'not\r\na data\r\nset\r\n' >"$work/NOTES"

tmux_start loaded "$work" "$BIN" CLASS
tmux_wait_for loaded "T a b u l o r"
tmux_wait_for loaded "Adams    F    19  163.5"
tmux_keys loaded Enter
tmux_wait_for loaded "Define Edit Save"
tmux_expect_row loaded 3 ""
tmux_keys loaded Right Right Enter
tmux_wait_for loaded "SAVE: Enter array name: CLASS"
tmux_keys loaded Enter
tmux_wait_for loaded "Define Edit Save"
cmp -s "$work/CLASS" "$(dirname "$0")/../../examples/CLASS" || fail "Save changed CLASS"

tmux_start refused "$work" "$BIN" NOTES
tmux_wait_for refused "T a b u l o r"
tmux_keys refused Enter
tmux_wait_for refused "Define Edit Save"
tmux_expect_row refused 3 "Error -- NOTES is not a data set file (line 3: no variables)."
tmux_expect_row refused 5 "  ┌────────────────────────────────────────────────────────────────────────────┐"
tmux_keys refused Right Right Enter
tmux_wait_for refused "SAVE: Enter array name:"
tmux_expect_row refused 2 "SAVE: Enter array name:"
echo "ok"
