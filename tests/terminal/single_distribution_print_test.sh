#!/bin/bash
# The single distribution report of the sample class list in the real program, and its Print:
# the printer receives three blank lines, screen rows 4 to 23 as they are shown, and a form feed.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"
rm -f "$TABULOR_PRINTER"

tmux_start report "$work" "$BIN"
tmux_past_title report
tmux_keys report L
tmux_wait_highlight report 1 "Load"
tmux_keys report Enter
tmux_wait_for report "LOAD: Enter array name:"
tmux_text report CLASS
tmux_keys report Enter
tmux_wait_for report "Adams"
border="  ┌─  NAME  ─SEX─AGE─HEIGHT─WEIGHT─SCORE─CLASS$(printf '─%.0s' {1..33})┐"
tmux_expect_row report 5 "$border"

# Analyze, Distribution, Single: each menu opens on its first item.
tabulor_single_distribution report HEIGHT

# n and mean recomputed from the file: records are the lines after the three header lines,
# HEIGHT is columns 18 to 23. The value picture is "###.#####-": the highest value, 187.6, is
# written longer than the range, 39.5.
heights=$(tail -n +4 "$work/CLASS" | cut -c18-23)
n=$(wc -l <<<"$heights")
mean=$(awk '{ s += $1 } END { printf "%9.5f", s / NR }' <<<"$heights")
highest=$(sort -n <<<"$heights" | tail -n 1 | awk '{ printf "%9.5f", $1 }')
# The menu's help line comes last: the report above it is complete.
tmux_wait_row report 24 "←─→─1st Letter─change ◄─┘─select Esc─stepback"
tmux_expect_row report 4 "            S i n g l e   D i s t r i b u t i o n   A n a l y s i s"
tmux_expect_row report 2 "Menu Print"
tmux_expect_row report 6 "Variable: HEIGHT"
tmux_expect_part report 10 1 "$(printf '       n: %3d ' "$n")"
tmux_expect_part report 11 1 "    Mean: $mean "
tmux_expect_part report 16 1 " Highest: $highest "
tmux_expect_highlight report 2 "Menu"

# Print is the second item; the bar comes back on "Menu" afterwards.
tmux_keys report Right
tmux_wait_highlight report 2 "Print"
tmux_keys report Enter
tmux_wait_until 10 "the form feed in $TABULOR_PRINTER" grep -q $'\f' "$TABULOR_PRINTER"
tmux_wait_highlight report 2 "Menu"
tmux_wait_row report 3 ""

# The copy: " " CR LF three times, then each screen row from 4 to 23 as three blanks and its
# columns 1 to 77 (this report has no box-drawing characters), then form feed, CR LF.
{
  printf ' \r\n \r\n \r\n'
  for row in $(seq 4 23); do
    printf '   %-77s\r\n' "$(tmux_row_part report "$row" 1 77)"
  done
  printf '\f\r\n'
} >"$TMUX_TEST_DIR/expected"
cmp "$TMUX_TEST_DIR/expected" "$TABULOR_PRINTER" ||
  fail "the printed copy differs: $(cat -A "$TABULOR_PRINTER")"
# A printed line that begins with three blanks and TEXT (TEXT holds no pattern characters).
on_paper() { grep -qa "^   $1" "$TABULOR_PRINTER"; }
on_paper "            S i n g l e   D i s t r i b u t i o n   A n a l y s i s" ||
  fail "the title is not on paper"
on_paper "$(printf '       n: %3d ' "$n")" || fail "n is not on paper"

# Escape ends the report: the Distribution menu is back over the redrawn grid.
tmux_keys report Escape
tmux_wait_row report 5 "$border"
tmux_wait_row report 2 "Distribution: Single Paired"
tmux_keys report Escape
tmux_wait_row report 2 "Distribution ANOVA Correlation/Regression Crosstab"
tmux_keys report Escape
tmux_wait_row report 2 ""
tmux_keys report Q Enter
after=$(tmux_wait_exit report)
grep -q "EXITED:0" <<<"$after" || fail "Quit should end with status 0"
tmux_expect_restored report "after Quit"

echo "single distribution print terminal test passed"
