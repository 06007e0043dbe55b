#!/bin/bash
# The program on terminals other than the usual one: a terminal that cannot place the cursor
# (or one the system does not know) is refused at start with one line and status 2, before
# anything is changed; on terminals without an alternate screen the farewell stays on the
# screen once, not twice.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

refused=(dumb tabulor-no-such-terminal)
for i in "${!refused[@]}"; do
  type=${refused[i]}
  tmux_start "refused$i" "$work" env "TERM=$type" "$BIN"
  after=$(tmux_wait_exit "refused$i")
  grep -q "EXITED:2" <<<"$after" || fail "TERM=$type should end with status 2: $after"
  grep -q "MODES:restored" <<<"$after" || fail "TERM=$type changed the terminal modes"
  message=$(grep '^tabulor: ' <<<"$after")
  [ "$(wc -l <<<"$message")" = 1 ] && [ "${#message}" -le 80 ] ||
    fail "TERM=$type: not one line of at most 80 columns: $after"
  grep -qF "TERM=$type" <<<"$message" || fail "the message does not name the terminal: $message"
done

for type in vt100 linux xterm-256color; do
  tmux_start "$type" "$work" env "TERM=$type" "$BIN"
  tmux_past_title "$type"
  tmux_keys "$type" Q
  tmux_wait_highlight "$type" 1 "Quit"
  tmux_keys "$type" Enter
  after=$(tmux_wait_exit "$type")
  grep -q "EXITED:0" <<<"$after" || fail "TERM=$type: Quit should end with 0"
  grep -q "MODES:restored" <<<"$after" || fail "TERM=$type: modes not restored"
  count=$(grep -c "Thank you for using Tabulor." <<<"$after")
  [ "$count" = 1 ] || fail "TERM=$type: the farewell is shown $count times"
done

echo "terminal types test passed"
