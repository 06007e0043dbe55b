#!/bin/bash
# The program on terminals other than the usual one: a terminal that cannot place the cursor
# (or one the system does not know, or none named) is refused at start with status 2, before
# anything is changed, and told how to go on; on terminals without an alternate screen the farewell stays on the
# screen once, not twice.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

# The messages are read from standard error itself: the pane would wrap a long line. A type
# the system does not know, or none, is answered with one the system knows and how to set it.
refused=(dumb tabulor-no-such-terminal xterm-kitty "")
for i in "${!refused[@]}"; do
  type=${refused[i]}
  if [ -n "$type" ]; then
    tmux_start "refused$i" "$work" sh -c 'TERM=$1 "$2" 2>"$3"' sh "$type" "$BIN" "$work/err$i"
  else
    tmux_start "refused$i" "$work" sh -c 'unset TERM; "$1" 2>"$2"' sh "$BIN" "$work/err$i"
  fi
  after=$(tmux_wait_exit "refused$i")
  grep -q "EXITED:2" <<<"$after" || fail "TERM=$type should end with status 2: $after"
  grep -q "MODES:restored" <<<"$after" || fail "TERM=$type changed the terminal modes"
  message=$(cat "$work/err$i")
  long=$(awk 'length > 80' <<<"$message")
  [ -z "$long" ] || fail "TERM=$type: a line wider than 80 columns: $long"
  first=$(head -n 1 <<<"$message")
  case $type in
    dumb)
      [ "$first" = "tabulor: TERM=dumb cannot place the cursor; a full-screen terminal is needed" ] ||
        fail "TERM=dumb: $message"
      [ "$(wc -l <<<"$message")" = 1 ] || fail "TERM=dumb: more than one line: $message"
      ;;
    "")
      [ "$first" = "tabulor: TERM is not set; set it to the type of this terminal" ] ||
        fail "TERM unset: $message"
      ;;
    *)
      [ "$first" = "tabulor: TERM=$type is a type this system does not know" ] ||
        fail "TERM=$type: $message"
      ;;
  esac
  if [ "$type" != dumb ]; then
    hint="tabulor: run TERM=xterm-256color tabulor, or export TERM=xterm-256color first"
    [ "$(sed -n 2p <<<"$message")" = "$hint" ] || fail "TERM=$type: no way forward: $message"
  fi
done

# The way forward works.
tmux_start forward "$work" env TERM=xterm-256color "$BIN"
tmux_past_title forward
tmux_expect_row forward 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_keys forward Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit forward)" || fail "TERM=xterm-256color: Quit should end with 0"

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
