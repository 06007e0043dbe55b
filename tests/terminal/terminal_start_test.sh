#!/bin/bash
# How the program takes the terminal it is started on. In a locale without UTF-8 the box lines
# and arrows come from the terminal's own line-drawing characters and the colours are the same;
# with standard output sent elsewhere the program refuses to start rather than draw into a file.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# ---- The C locale: no UTF-8 ----
tmux_start narrow "$TMUX_TEST_DIR" env LANG=C LC_ALL=C "$BIN"
tmux_past_title narrow
tmux_expect_row narrow 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_highlight narrow 1 "Define"
tmux_expect_acs_row narrow 5 "  ┌$(printf '─%.0s' {1..76})┐"
tmux_expect_acs_row narrow 6 "  1 $(printf '%75s' '')│"
tmux_expect_acs_row narrow 23 "  └$(printf '─%.0s' {1..76})┘"
# Code 17 (◄) has no line-drawing form: it is shown as <.
tmux_expect_acs_row narrow 24 "←─→─1st Letter─change <─┘─select"
grep -qE $'\e\\[([0-9;]*;)?100(;[0-9;]*)?m' <<<"$(tmux_ capture-pane -e -p -t narrow)" ||
  fail "the C locale: no dark grey background (SGR 100)"
tmux_keys narrow Right
tmux_wait_highlight narrow 1 "Edit"
tmux_keys narrow Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit narrow)" || fail "the C locale: Quit should end with 0"
tmux_expect_restored narrow "Quit in the C locale"

# ---- Standard output or input not the terminal ----
tmux_start redirected "$TMUX_TEST_DIR" sh -c '"$0" >"$1"' "$BIN" "$TMUX_TEST_DIR/screen.out"
after=$(tmux_wait_exit redirected) || exit 1
grep -q "EXITED:2" <<<"$after" || fail "output to a file should end with 2: $after"
grep -qxF "tabulor: standard output is not a terminal" <<<"$after" || fail "no reason: $after"
[ -s "$TMUX_TEST_DIR/screen.out" ] && fail "the program wrote to the file: $(cat -v "$TMUX_TEST_DIR/screen.out")"
tmux_start piped "$TMUX_TEST_DIR" sh -c 'echo | "$0"' "$BIN"
after=$(tmux_wait_exit piped) || exit 1
grep -q "EXITED:2" <<<"$after" || fail "input from a pipe should end with 2: $after"
grep -qxF "tabulor: standard input is not a terminal" <<<"$after" || fail "no reason: $after"

echo "terminal start test passed"
