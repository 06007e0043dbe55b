#!/bin/bash
# The whole screen, every character and every colour, comes back after what the program cannot
# see coming: a stop during which a shell wrote its own text in its own colours, then SIGCONT;
# the terminal made too small and then 80x25 again; made larger and then 80x25 again. The stop
# comes first: a redraw for a resize would hide a SIGCONT that draws nothing.
# capture-pane -e gives each cell's colours as SGR codes, so the screens are compared whole.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"

coloured_screen() { tmux_ capture-pane -e -p -t "$1"; }
same_screen() { [ "$(coloured_screen "$1")" = "$2" ]; }
# Waits until the pane shows the screen again, else fails with the rows that differ.
expect_screen_back() {  # name screen what
  local deadline=$((SECONDS + 10))
  until same_screen "$1" "$2"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "$3: the screen is not whole again:" \
        "$(diff <(cat -v <<<"$2") <(coloured_screen "$1" | cat -v) | head -n 20)"
    fi
    sleep 0.05
  done
}

# The editor on AGE of record 1, a Numeric field, which has no blinking cursor: the screen stays
# as it is until a key comes. It has both colours: the field on row 2 and the cell in the grid
# are highlighted, everything else is normal.
tmux_start redraw "$work" "$BIN" CLASS
tmux_past_title redraw
tmux_keys redraw E
tmux_wait_highlight redraw 1 "Edit"
tmux_keys redraw Enter
tmux_wait_for redraw "Line  1 NAME:"
tmux_keys redraw Right Right
tmux_wait_for redraw "Line  1 AGE:"
tmux_wait_highlight redraw 2 " 19"
tmux_wait_highlight redraw 6 " 19"
screen=$(coloured_screen redraw)
grep -qE $'\e\\[([0-9;]*;)?100(;[0-9;]*)?m' <<<"$screen" ||
  fail "no dark grey background (SGR 100) on the screen: $(cat -v <<<"$screen")"

# Stopped; a shell takes the terminal: its modes, a cleared screen, its text in red on yellow,
# and those colours still set when the program goes on.
tty=$(tmux_format redraw '#{pane_tty}')
raw=$(stty -g <"$tty")
pid=$(tmux_program_pid redraw)
kill -s STOP "$pid"
stty sane <"$tty"
printf '\033[0m\033[H\033[2J\033[31;43m%s' "$(printf 'X%.0s' {1..1999})" >"$tty"
tmux_wait_until 5 "the shell's text" eval 'tmux_row redraw 25 | grep -q XXXXXXXXXX'
kill -s CONT "$pid"
expect_screen_back redraw "$screen" "after SIGCONT"
[ "$(stty -g <"$tty")" = "$raw" ] || fail "the terminal modes are not the program's after SIGCONT"

tmux_ resize-window -t redraw -x 60 -y 20
tmux_wait_for redraw "Please enlarge the terminal to 80x24"
tmux_ resize-window -t redraw -x 80 -y 25
expect_screen_back redraw "$screen" "too small, then 80x25"

tmux_ resize-window -t redraw -x 100 -y 30
tmux_wait_until 10 "the larger pane" eval '[ "$(tmux_format redraw "#{pane_width}")" = 100 ]'
tmux_wait_for redraw "Line  1 AGE:"
tmux_ resize-window -t redraw -x 80 -y 25
expect_screen_back redraw "$screen" "larger, then 80x25"

# Keys are the editor's again.
tmux_keys redraw Right
tmux_wait_for redraw "Line  1 HEIGHT:"
tmux_keys redraw Escape
tmux_wait_gone redraw "Line  1 HEIGHT:"
tmux_keys redraw Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit redraw)" || fail "Quit should end with status 0"

echo "redraw terminal test passed"
