#!/bin/bash
# A data set typed in the real program survives Save, Quit and Load: the file on disk holds the
# header lines and records byte for byte, and a new run shows the records again in the grid.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

tmux_start typing "$work" "$BIN"
tmux_past_title typing

# Define: AGE, 3 wide, numeric; SEX, 3 wide, text. Define is highlighted at start.
tmux_keys typing Enter
define_variable() {
  local number=$1 width=$2 name=$3 type=$4 another=$5
  tmux_wait_for typing "Variable  $number width (1-10):"
  tmux_text typing "$width"
  tmux_keys typing Enter
  tmux_wait_for typing "Variable name:"
  tmux_text typing "$name"
  tmux_keys typing Enter
  tmux_wait_for typing "Text/Numeric:"
  tmux_text typing "$type"
  tmux_keys typing Enter
  tmux_wait_for typing "Another variable (Y/N)?"
  tmux_text typing "$another"
  tmux_keys typing Enter
}
define_variable 1 3 AGE N Y
define_variable 2 3 SEX T N
border="  ┌─AGE─SEX$(printf '─%.0s' {1..68})┐"
tmux_wait_row typing 5 "$border"
tmux_wait_row typing 2 ""

# Edit: Return moves from AGE to SEX and from SEX to AGE of the next record.
tmux_keys typing E Enter
for record in "42 M" "37 F" "51 M"; do
  tmux_wait_for typing "AGE:"
  tmux_text typing "${record% *}"
  tmux_keys typing Enter
  tmux_wait_for typing "SEX:"
  tmux_text typing "${record#* }"
  tmux_keys typing Enter
done
tmux_wait_for typing "Line  4 AGE:"
tmux_keys typing Escape
tmux_wait_gone typing "Line  4 AGE:"
# The numeric field is stored right-aligned in its 3 columns, the text left-aligned.
tmux_expect_row typing 6 "$(tabulor_grid_row 1 " 42 M")"
tmux_expect_row typing 7 "$(tabulor_grid_row 2 " 37 F")"
tmux_expect_row typing 8 "$(tabulor_grid_row 3 " 51 M")"

tmux_keys typing S
tmux_wait_highlight typing 1 "Save"
tmux_keys typing Enter
tmux_wait_for typing "SAVE: Enter array name:"
tmux_text typing DATA1
tmux_keys typing Enter
tmux_wait_gone typing "SAVE: Enter array name:"

# Saved, so Quit asks nothing and the program ends at once.
tmux_keys typing Q Enter
after=$(tmux_wait_exit typing)
grep -q "EXITED:0" <<<"$after" || fail "Quit after Save should end with status 0"
grep -q "Thank you for using Tabulor." <<<"$after" || fail "no farewell after Quit"
grep -q "MODES:restored" <<<"$after" || fail "terminal modes not restored after Quit"
tmux_expect_restored typing "after Quit"

# The file: type letters, names and dash runs, each field padded to its width plus a blank, then
# every record as its 75 characters; every line ends with CR LF.
{
  printf 'N   T   \r\nAGE SEX \r\n--- --- \r\n'
  printf '%-75s\r\n' " 42 M" " 37 F" " 51 M"
} >"$TMUX_TEST_DIR/expected"
[ -f "$work/DATA1" ] || fail "Save wrote no file DATA1: $(ls -A "$work")"
cmp "$TMUX_TEST_DIR/expected" "$work/DATA1" ||
  fail "DATA1 differs from the expected bytes: $(od -c "$work/DATA1" | head -n 20)"
[ "$(ls -A "$work")" = DATA1 ] || fail "files besides DATA1 were left: $(ls -A "$work")"

# A new run loads it back: the same grid as typed.
tmux_start loading "$work" "$BIN"
tmux_past_title loading
tmux_keys loading L
tmux_wait_highlight loading 1 "Load"
tmux_keys loading Enter
tmux_wait_for loading "LOAD: Enter array name:"
tmux_text loading DATA1
tmux_keys loading Enter
tmux_wait_row loading 8 "$(tabulor_grid_row 3 " 51 M")"
tmux_expect_row loading 5 "$border"
tmux_expect_row loading 6 "$(tabulor_grid_row 1 " 42 M")"
tmux_expect_row loading 7 "$(tabulor_grid_row 2 " 37 F")"
tmux_expect_row loading 9 "$(tabulor_grid_row 4 "")"
tmux_expect_row loading 2 ""

tmux_keys loading Q Enter
after=$(tmux_wait_exit loading)
grep -q "EXITED:0" <<<"$after" || fail "Quit after Load should end with status 0"
tmux_expect_restored loading "after Quit"

echo "data set round trip terminal test passed"
