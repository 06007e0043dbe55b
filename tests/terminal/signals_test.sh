#!/bin/bash
# Every signal whose default action ends the program, sent from outside wherever the program
# waits (main menu, grid editor, a blinking text field, a print job): the program ends within
# a second with 128 + the signal, gives the terminal back, names the signal and writes the
# unsaved data set to a rescue file that the Load prompt then takes. SIGXFSZ ends nothing, and
# after SIGSTOP and SIGCONT the terminal is set up and drawn again.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The n-th rescue of runs that never typed a name: the Load prompt takes 8 characters.
rescue_name() { if [ "$1" -lt 10 ]; then echo "RESCUE~$1"; else echo "RESCU~$1"; fi; }
pane_dead() { [ "$(tmux_format "$1" '#{pane_dead}')" = 1 ]; }

# Where the program waits when the signal comes.
go_to() {
  local name=$1 place=$2
  case $place in
    editor) ;;
    menu)
      tmux_keys "$name" Escape
      tmux_wait_gone "$name" "Line  2 AGE:"
      ;;
    field) # the blinking cursor of the Save prompt
      tmux_keys "$name" Escape
      tmux_wait_gone "$name" "Line  2 AGE:"
      tmux_keys "$name" S
      tmux_wait_highlight "$name" 1 "Save"
      tmux_keys "$name" Enter
      tmux_wait_for "$name" "SAVE: Enter array name:"
      ;;
    printing) # a print command that never reads and never ends
      tmux_keys "$name" Escape
      tmux_wait_gone "$name" "Line  2 AGE:"
      tmux_keys "$name" P
      tmux_wait_highlight "$name" 1 "Print"
      tmux_keys "$name" Enter
      tmux_wait_for "$name" "Printing"
      ;;
  esac
}

signals=(TERM HUP INT QUIT USR1 USR2 ALRM PIPE SEGV RTMIN XCPU TERM)
places=(editor menu field editor menu field editor menu editor field menu printing)
for i in "${!signals[@]}"; do
  signal=${signals[i]} place=${places[i]} number=$((i + 1)) value=$((i + 11))
  name="s$number"
  if [ "$place" = printing ]; then
    tmux_start "$name" "$work" env "TABULOR_PRINTER=|sleep 30" "$BIN"
  else
    tmux_start "$name" "$work" "$BIN"
  fi
  tmux_define_age "$name" "$value"
  tmux_wait_for "$name" "Line  2 AGE:"
  go_to "$name" "$place"
  pid=$(tmux_program_pid "$name") || exit 1
  sent=$(now_ms)
  kill -s "$signal" "$pid"
  tmux_wait_until 5 "the end after SIG$signal" pane_dead "$name"
  took=$(($(now_ms) - sent))
  after=$(tmux_wait_exit "$name")
  why="SIG$signal in the $place"
  [ "$took" -lt 1000 ] || fail "$why: the program took $took ms to end"
  status=$((128 + $(kill -l "$signal")))
  grep -q "EXITED:$status" <<<"$after" || fail "$why: not ended with $status: $after"
  grep -q "MODES:restored" <<<"$after" || fail "$why: terminal modes not restored"
  tmux_expect_restored "$name" "$why"
  grep -qF "tabulor: ended by SIG$signal" <<<"$after" || fail "$why: the signal is not named"
  rescue=$(rescue_name "$number")
  grep -qF "the unsaved data set was written to $rescue; Load $rescue to resume" <<<"$after" ||
    fail "$why: no rescue reported: $after"
  [ -f "$work/$rescue" ] || fail "$why: no $rescue: $(ls -A "$work")"
done
[ "$(ls -A "$work" | wc -l)" = "${#signals[@]}" ] || fail "files left besides: $(ls -A "$work")"

# Each rescue file loads by its name at the Load prompt and shows the value typed in its run.
tmux_start reload "$work" "$BIN"
tmux_past_title reload
for i in "${!signals[@]}"; do
  number=$((i + 1))
  tmux_keys reload L
  tmux_wait_highlight reload 1 "Load"
  tmux_keys reload Enter
  tmux_wait_for reload "LOAD: Enter array name:"
  tmux_text reload "$(rescue_name "$number")"
  tmux_keys reload Enter
  tmux_wait_row reload 6 "$(tabulor_grid_row 1 " $((i + 11))")"
  tmux_wait_row reload 2 ""
done
tmux_keys reload Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit reload)" || fail "Quit after the loads should end with 0"

# ---- SIGXFSZ is ignored: the program goes on ----
tmux_start xfsz "$work" "$BIN"
tmux_past_title xfsz
kill -s XFSZ "$(tmux_program_pid xfsz)"
tmux_keys xfsz Right
tmux_wait_highlight xfsz 1 "Edit"

# ---- SIGSTOP, then a shell takes the terminal back (line mode, its own text), then SIGCONT:
# raw mode again and the whole screen drawn afresh ----
tty=$(tmux_format xfsz '#{pane_tty}')
raw=$(stty -g <"$tty")
pid=$(tmux_program_pid xfsz)
kill -s STOP "$pid"
stty sane <"$tty"
printf '\033[H\033[2J$ fg\r\n' >"$tty"
tmux_wait_until 5 "the shell's text on screen" eval 'tmux_screen xfsz | grep -qF "\$ fg"'
kill -s CONT "$pid"
tmux_wait_until 5 "raw mode after SIGCONT" eval '[ "$(stty -g <"$tty")" = "$raw" ]'
tmux_wait_row xfsz 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_wait_gone xfsz '$ fg'
tmux_wait_highlight xfsz 1 "Edit"
tmux_expect_row xfsz 5 "  ┌$(printf '─%.0s' {1..76})┐"
# Keys are read as keys again, not as lines.
tmux_keys xfsz Right
tmux_wait_highlight xfsz 1 "Save"
tmux_keys xfsz Q
tmux_wait_highlight xfsz 1 "Quit"
tmux_keys xfsz Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit xfsz)" || fail "Quit after SIGCONT should end with 0"

echo "signals terminal test passed"
