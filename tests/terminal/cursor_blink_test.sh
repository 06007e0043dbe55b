#!/bin/bash
# The cursor of a text field, as the real terminal shows it: an underline at the insertion point
# that comes and goes twice a second (each look lasts about 500 ms), moves on as text is typed,
# and is not there in a full field. Only the pane shows this: the headless tests never wait.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Watches the cell at ROW, COL for SECONDS. Prints the characters it showed, then the length
# in ms of each look that began and ended while watched.
watch_cell() {  # name row col seconds
  local name=$1 row=$2 col=$3 until=$(($(now_ms) + $4 * 1000)) shown="" last="" cell now
  local -a changes=()
  for (( ; ; )); do
    cell=$(tmux_row_part "$name" "$row" "$col" 1)
    cell=${cell:- }  # the pane's text ends at its last character that is not blank
    now=$(now_ms)
    [ "$now" -ge "$until" ] && break
    if [ "${#changes[@]}" -eq 0 ] || [ "$cell" != "$last" ]; then
      changes+=("$now")
      [[ $shown == *"[$cell]"* ]] || shown+="[$cell]"
      last=$cell
    fi
    sleep 0.02
  done
  echo "$shown"
  local k
  for ((k = 1; k + 1 < ${#changes[@]}; k++)); do echo $((changes[k + 1] - changes[k])); done
}

# The cell blinks: it shows exactly the underline and CHARACTER, at least two whole looks, each
# 300 to 700 ms long. A busy machine may hold up one look, so up to three tries.
expect_blink() {  # name row col character what
  local watched looks bad
  for _ in 1 2 3; do
    watched=$(watch_cell "$1" "$2" "$3" 3)
    looks=$(tail -n +2 <<<"$watched")
    bad=$(awk '$1 < 300 || $1 > 700' <<<"$looks")
    if [ "$(head -n 1 <<<"$watched")" = "[_][$4]" ] || [ "$(head -n 1 <<<"$watched")" = "[$4][_]" ]; then
      [ "$(grep -c . <<<"$looks")" -ge 2 ] && [ -z "$bad" ] && return 0
    fi
  done
  fail "$5 (row $2, column $3) does not blink twice a second: it showed" \
    "$(head -n 1 <<<"$watched"), looks of $(tail -n +2 <<<"$watched" | xargs) ms"
}

tmux_start blink "$TMUX_TEST_DIR" "$BIN"
tmux_past_title blink
tmux_keys blink L
tmux_wait_highlight blink 1 "Load"
tmux_keys blink Enter
tmux_wait_for blink "LOAD: Enter array name:"
# The field of 8 characters starts in column 25, after the prompt and a blank.
expect_blink blink 2 25 " " "the cursor of the empty Load field"

tmux_text blink AB
tmux_wait_for blink "LOAD: Enter array name: AB"
expect_blink blink 2 27 " " "the cursor after AB"
[ "$(tmux_row_part blink 2 25 2)" = AB ] || fail "the text typed does not stay: $(tmux_row blink 2)"

# A full field has no insertion point, and so no cursor: nothing changes on the row.
tmux_text blink CDEFGH
tmux_wait_for blink "LOAD: Enter array name: ABCDEFGH"
watched=$(watch_cell blink 2 33 2)
[ "$watched" = "[ ]" ] || fail "a full field shows a cursor: $(xargs <<<"$watched")"
tmux_expect_row blink 2 "LOAD: Enter array name: ABCDEFGH"

# Backspace opens the field again, and the cursor is back where the H was.
tmux_keys blink BSpace
tmux_wait_gone blink "ABCDEFGH"
expect_blink blink 2 32 " " "the cursor after Backspace"

tmux_keys blink Escape
tmux_wait_row blink 2 ""
tmux_keys blink Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit blink)" || fail "Quit should end with status 0"

echo "cursor blink terminal test passed"
