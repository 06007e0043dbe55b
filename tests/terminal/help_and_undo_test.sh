#!/bin/bash
# At 80x24, the size of most terminal windows: the whole screen shows. F1 opens the help page of
# a menu, a field and a report, and any key gives the screen back as it was; Ctrl-Z and Ctrl-Y
# undo and redo in the grid; Escape at the paired group prompts goes on, and a group left empty
# is refused by name.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/"

# F1 shows the page titled TITLE; the key KEY returns, and the screen is as it was before.
expect_help() {  # name title key
  local name=$1 title=$2 key=$3 before
  before=$(tmux_screen "$name")
  tmux_keys "$name" F1
  tmux_wait_row "$name" 2 "  Help: $title"
  tmux_expect_row "$name" 23 "  Any key returns to where you were."
  [ "$(tmux_row "$name" 1)" = "$(sed -n 1p <<<"$before")" ] || fail "F1 changed row 1"
  [ "$(tmux_row "$name" 24)" = "$(sed -n 24p <<<"$before")" ] || fail "F1 changed row 24"
  tmux_keys "$name" "$key"
  back() { [ "$(tmux_screen "$name")" = "$before" ]; }
  tmux_wait_until 5 "the screen as it was before F1 ($title)" back
}

tmux_start help "$work" "$BIN"
tmux_resize help 80 24
tmux_past_title help
[ "$(tmux_format help '#{pane_height}')" = 24 ] || fail "the pane is not 24 rows high"
tmux_expect_row help 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_row help 24 "←─→─1st Letter─change ◄─┘─select"

tmux_keys help L
tmux_wait_highlight help 1 "Load"
tmux_keys help Enter
tmux_wait_for help "LOAD: Enter array name:"
tmux_text help CLASS
tmux_keys help Enter
tmux_wait_row help 6 "$(tabulor_grid_row 1 "Adams    F    19  163.5   64.7    50 C")"
tmux_expect_row help 24 "←─→─1st Letter─change ◄─┘─select"

# A menu: q would move the highlight to Quit, had the page not taken it.
expect_help help "the main menu" q
tmux_expect_highlight help 1 "Load"

# A field, half typed: the page takes x, and the name goes on being typed.
tmux_keys help A
tmux_wait_highlight help 1 "Analyze"
tmux_keys help Enter Enter Enter
tmux_wait_for help "Variable:"
tmux_text help HEI
expect_help help "the variable to describe" x
tmux_text help GHT
tmux_keys help Enter
tmux_wait_row help 6 "Variable: HEIGHT"

# A report: Escape returns from the page, not from the report.
expect_help help "the single distribution" Escape
tmux_expect_row help 2 "Menu Print"
tmux_keys help Escape Escape Escape
tmux_wait_row help 2 ""

# Undo and redo in the grid.
tmux_keys help E
tmux_wait_highlight help 1 "Edit"
tmux_keys help Enter
tmux_wait_for help "Line  1 NAME:"
tmux_keys help Right Right
tmux_wait_for help "Line  1 AGE:"
tmux_text help 33
tmux_keys help Enter
tmux_wait_row help 6 "$(tabulor_grid_row 1 "Adams    F    33  163.5   64.7    50 C")"
tmux_keys help C-z
tmux_wait_row help 3 "Undone: AGE in line 1 changed from 19 to 33."
tmux_expect_row help 6 "$(tabulor_grid_row 1 "Adams    F    19  163.5   64.7    50 C")"
tmux_keys help C-y
tmux_wait_row help 3 "Redone: AGE in line 1 changed from 19 to 33."
tmux_expect_row help 6 "$(tabulor_grid_row 1 "Adams    F    33  163.5   64.7    50 C")"
tmux_keys help Escape
tmux_wait_row help 2 ""

# Escape at both group prompts goes on to the analysis, which names the empty group.
tmux_keys help A
tmux_wait_highlight help 1 "Analyze"
tmux_keys help Enter Enter P Enter
tmux_wait_for help "Independent Variable:"
tmux_text help SEX
tmux_keys help Enter
tmux_wait_for help "Dependent Variable:"
tmux_text help HEIGHT
tmux_keys help Enter
tmux_wait_for help "For Independent (SEX) Group(x):"
tmux_keys help Escape
tmux_wait_for help "Group(y):"
tmux_keys help Escape
tmux_wait_row help 3 "Error -- No records for SEX: nothing typed for Group(x).  Press Return."
tmux_keys help Enter
tmux_wait_row help 2 "Distribution: Single Paired"
tmux_expect_row help 1 "Define Edit Save Load Sort Analyze Print Quit"

tmux_keys help Escape Escape
tmux_wait_row help 2 ""
tmux_keys help Q Enter
tmux_wait_for help "Current array has changed.  Save? (Y/N):"
tmux_keys help N Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit help)" || fail "Quit should end with status 0"

echo "help and undo terminal test passed"
