#!/bin/bash
# The colours the real program sends for a normal and a highlighted cell, read back from tmux:
# light grey (7) on dark grey (8) and the two exchanged. Dark grey is the terminal's bright
# black where it offers 16 colours; with 8, normal is light grey on black and the highlight
# black on light grey; with NO_COLOR, the terminal's own colours.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# Applies one SGR parameter list to the globals fg and bg (palette numbers or "default").
apply_sgr() {
  local -a codes
  IFS=';' read -r -a codes <<<"$1"
  [ ${#codes[@]} -eq 0 ] && codes=(0)
  local i=0 code
  while [ $i -lt ${#codes[@]} ]; do
    code=${codes[$i]:-0}
    case $code in
      0) fg=default bg=default reverse="" ;;
      7) reverse=" reverse" ;;
      27) reverse="" ;;
      3[0-7]) fg=$((code - 30)) ;;
      9[0-7]) fg=$((code - 90 + 8)) ;;
      39) fg=default ;;
      4[0-7]) bg=$((code - 40)) ;;
      10[0-7]) bg=$((code - 100 + 8)) ;;
      49) bg=default ;;
      38 | 48)
        # 256 colours (5;n) or direct colour (2;r;g;b).
        local value
        if [ "${codes[$((i + 1))]}" = 5 ]; then
          value=${codes[$((i + 2))]}
          i=$((i + 2))
        else
          value="rgb"
          i=$((i + 4))
        fi
        if [ "$code" = 38 ]; then fg=$value; else bg=$value; fi
        ;;
    esac
    i=$((i + 1))
  done
}

# The colours of the cell at ROW, COL (from 1) as "fg bg", " reverse" added when reversed.
# capture-pane -e gives each change of attributes as an SGR sequence, carried on from the
# lines above, so the whole pane is read up to the row.
cell_colours() {
  local name=$1 row=$2 col=$3 LC_ALL=C.UTF-8 line n=0 c
  local sgr=$'^\e\\[([0-9;]*)m'
  fg=default bg=default reverse=""
  while IFS= read -r line; do
    n=$((n + 1))
    c=0
    while [ -n "$line" ]; do
      if [[ $line =~ $sgr ]]; then
        apply_sgr "${BASH_REMATCH[1]}"
        line=${line:${#BASH_REMATCH[0]}}
      else
        c=$((c + 1))
        if [ "$n" -eq "$row" ] && [ "$c" -eq "$col" ]; then
          echo "$fg $bg$reverse"
          return 0
        fi
        line=${line:1}
      fi
    done
    [ "$n" -eq "$row" ] && break
  done < <(tmux_ capture-pane -e -p -t "$name")
  echo "no cell"
}

expect_colours() {  # name row col what expected
  local actual
  actual=$(cell_colours "$1" "$2" "$3")
  [ "$actual" = "$5" ] || fail "$1: $4 (row $2, column $3) has colours \"$actual\", expected \"$5\""
}

# The environment of the program (its TERM and more), then the colours of: normal text,
# highlighted text.
check_terminal() {  # name environment normal highlight
  local name=$1 environment
  read -r -a environment <<<"$2"
  tmux_start "$name" "$TMUX_TEST_DIR" env "${environment[@]}" "$BIN"
  tmux_past_title "$name"
  tmux_expect_row "$name" 1 "Define Edit Save Load Sort Analyze Print Quit"
  expect_colours "$name" 1 1 "the highlighted D of Define" "$4"
  expect_colours "$name" 1 7 "the blank after Define" "$3"
  expect_colours "$name" 1 8 "the E of Edit" "$3"
  # The grid's top left corner, rows below the menu: the colours carry over blank lines.
  expect_colours "$name" 5 3 "the corner of the grid" "$3"
  expect_colours "$name" 24 1 "the key symbol of the help line" "$4"
  expect_colours "$name" 24 2 "the rule after it" "$3"
  tmux_keys "$name" Q Enter
  grep -q "EXITED:0" <<<"$(tmux_wait_exit "$name")" || fail "$name: Quit should end with status 0"
}

[ "$(tput -T tmux-256color colors)" -ge 16 ] || fail "tmux-256color should offer 16 colours"
check_terminal sixteen TERM=tmux-256color "7 8" "8 7"
[ "$(tput -T screen colors)" -eq 8 ] || fail "screen should offer 8 colours"
check_terminal eight TERM=screen "7 0" "0 7"
# NO_COLOR (no-color.org): the terminal's own colours, and reverse video for the highlight, as
# on a terminal without colours; set but empty, it asks for nothing.
check_terminal no_color "TERM=tmux-256color NO_COLOR=1" "default default" "default default reverse"
check_terminal empty_no_color "TERM=tmux-256color NO_COLOR=" "7 8" "8 7"

echo "colours terminal test passed"
