#!/bin/bash
# The real program under input no user means to give: a burst of random bytes, a fast paste, an
# eight-colour terminal and a resize while a report is shown. Random bytes may start any command,
# Quit included; the program must never crash, hang or spin, and must always find its way back.
# BAD_INPUT_SEED=<n> replays one burst; without it a new seed is drawn and printed.
BIN=$(realpath "$1")
# Random bytes print now and then: never on a printer of the caller's.
unset TABULOR_PRINTER
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
main_menu="Define Edit Save Load Sort Analyze Print Quit"
main_help="←─→─1st Letter─change ◄─┘─select"

# ---- A reproducible byte stream ----
# 64-bit linear congruential generator (Knuth's MMIX constants); draw N puts 0..N-1 in drawn.
rng_state=0
drawn=0
draw() {
  rng_state=$((rng_state * 6364136223846793005 + 1442695040888963407))
  drawn=$((((rng_state >> 33) & 0x7fffffff) % $1))
}

burst=()
add_bytes() {
  local byte
  for byte in "$@"; do burst+=("$(printf '%02x' "$byte")"); done
}
add_text() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do add_bytes "'${text:i:1}"; done
}

# Every byte value once, shuffled, then pieces of the kinds a terminal or a line may deliver.
build_burst() {
  local i j swap count values=()
  rng_state=$1
  burst=()
  for ((i = 0; i < 256; i++)); do values[i]=$i; done
  for ((i = 255; i > 0; i--)); do
    draw $((i + 1))
    j=$drawn
    swap=${values[i]} values[i]=${values[j]} values[j]=$swap
  done
  add_bytes "${values[@]}"
  local keys=('[A' '[B' '[C' '[D' '[H' '[F' '[5~' '[6~' '[2~' '[3~' 'OP' 'OQ' '[15~'
    '[1;3A' '[1;5C' '[[A' 'OA' 'OD')
  local fragments=('[' 'O' '[[' '[1;' '[?' '[1;5' '[99999999;' '[>0c' '[$' '[2$' '[1 q' "\\")
  local answers=("Y" "N" "T" "3" "CLASS" "HEIGHT" "SEX" "WEIGHT")
  local commands="DESLAP"
  # Menu letters and answers, "." for Return and "^" to erase a field.
  local analyses=("A. . . ^ HEIGHT." "A. . P. ^ SEX. ^ HEIGHT. F. M." "A. A. ^ CLASS. ^ SCORE."
    "A. C. . D. ^ HEIGHT. ^ WEIGHT." "A. C. . O. ^ AGE." "A. C. S. A." "A. CC. ^ SEX. ^ CLASS.")
  while [ "${#burst[@]}" -lt 6000 ]; do
    draw 20
    case $drawn in
      [0-7]) # uniform bytes
        draw 16
        for ((count = drawn + 1; count > 0; count--)); do
          draw 256
          add_bytes "$drawn"
        done
        ;;
      8 | 9) # a fragment of an escape sequence, possibly ended by a random byte
        add_bytes 27
        draw ${#fragments[@]}
        add_text "${fragments[drawn]}"
        draw 3
        if [ "$drawn" = 0 ]; then
          draw 256
          add_bytes "$drawn"
        fi
        ;;
      10) # a parameter run longer than any sequence the decoder keeps
        add_bytes 27
        add_text "["
        draw 60
        for ((count = drawn + 20; count > 0; count--)); do add_text "1;"; done
        add_text "A"
        ;;
      11 | 12) # a key the program knows
        add_bytes 27
        draw ${#keys[@]}
        add_text "${keys[drawn]}"
        ;;
      13) # broken UTF-8: a lead byte cut short, a stray continuation, overlong, a surrogate
        draw 5
        case $drawn in
          0) add_bytes 0xe2 0x94 ;;
          1) add_bytes 0xbf 0x80 ;;
          2) add_bytes 0xc0 0x80 0xe0 0x80 0x80 ;;
          3) add_bytes 0xed 0xa0 0x80 ;;
          4) add_bytes 0xf4 0x90 0x80 0x80 0xf8 0xff ;;
        esac
        ;;
      14) # well-formed UTF-8: code page 437 characters and one that it lacks
        draw 4
        case $drawn in
          0) add_bytes 0xe2 0x94 0x80 ;;
          1) add_bytes 0xc3 0xa9 ;;
          2) add_bytes 0xe2 0x82 0xac ;;
          3) add_bytes 0xf0 0x9f 0x98 0x80 ;;
        esac
        ;;
      15 | 16) # a short answer such as a user types into a prompt, after erasing the field
        add_bytes 127 127 127 127 127 127 127 127 127 127
        draw ${#answers[@]}
        add_text "${answers[drawn]}"
        add_bytes 13
        ;;
      17) # Return, line feed or Tab
        draw 3
        add_bytes $((drawn == 2 ? 9 : 13 - 3 * drawn))
        ;;
      18) # a lone Escape: the pause after it tells it from a sequence
        add_bytes 27
        burst+=(--)
        ;;
      19) # a command or an analysis chosen from the main menu after stepping back to it
        for count in 1 2 3; do
          add_bytes 27
          burst+=(--)
        done
        draw 2
        if [ "$drawn" = 0 ]; then
          draw ${#commands}
          add_text "${commands:drawn:1}"
          add_bytes 13
        else
          draw ${#analyses[@]}
          local step
          for step in ${analyses[drawn]}; do
            if [ "$step" = "^" ]; then
              add_bytes 127 127 127 127 127 127 127 127 127 127
            else
              add_text "${step%.}"
            fi
            [ "${step: -1}" = . ] && add_bytes 13
          done
        fi
        ;;
    esac
  done
}

# Sends a stretch of the burst; "--" in it is a pause.
send_stretch() {
  local name=$1 entry part=()
  shift
  for entry in "$@"; do
    if [ "$entry" = -- ]; then
      if [ "${#part[@]}" -gt 0 ]; then tmux_hex "$name" "${part[@]}"; fi
      part=()
      sleep 0.1
    else
      part+=("$entry")
    fi
  done
  if [ "${#part[@]}" -gt 0 ]; then tmux_hex "$name" "${part[@]}"; fi
}

# ---- Helpers for a run that random input steers ----
load_class() {
  local name=$1
  tmux_keys "$name" L
  tmux_wait_highlight "$name" 1 "Load"
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "LOAD: Enter array name:"
  tmux_text "$name" CLASS
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Adams"
}

# Even seeds give the random bytes the sample class list to work on, odd ones an empty data set.
run=0
session=""
start_run() {
  run=$((run + 1))
  session="burst$run"
  tmux_start "$session" "$work" "$BIN"
  if ((seed % 2 == 0)); then
    cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"
    tmux_past_title "$session"
    load_class "$session"
  else
    tmux_wait_for "$session" "Press any key to continue."
  fi
}

pane_dead() { [ "$(tmux_format "$1" '#{pane_dead}')" = 1 ]; }

# A run that ended must have ended through Quit: status 0, farewell, terminal given back.
expect_clean_end() {
  local name=$1 why=$2 after
  after=$(tmux_wait_exit "$name")
  grep -q "EXITED:0" <<<"$after" || fail "$why: the run ended with $(grep -a EXITED <<<"$after")"
  grep -q "Thank you for using Tabulor." <<<"$after" || fail "$why: no farewell"
  grep -q "MODES:restored" <<<"$after" || fail "$why: terminal modes not restored"
  tmux_expect_restored "$name" "$why"
}

# The bar waits on row 1 with its own help line; row 2 is empty and no notice waits for Return.
at_main_menu() {
  local screen
  screen=$(tmux_screen "$1")
  [ "$(sed -n 1p <<<"$screen" | sed 's/[[:space:]]*$//')" = "$main_menu" ] &&
    [ -z "$(sed -n 2p <<<"$screen" | tr -d ' ')" ] &&
    [ "$(sed -n 24p <<<"$screen" | sed 's/[[:space:]]*$//')" = "$main_help" ] &&
    ! grep -qF "Press Return." <<<"$screen"
}

# Escape steps back; questions that Escape does not end are answered. Bounded. Returns 1 when
# the answer to a question ended the run: the random bytes had chosen Quit.
back_to_main_menu() {
  local name=$1 why=$2 step screen answered=""
  for ((step = 0; step < 60; step++)); do
    if pane_dead "$name"; then
      [ -n "$answered" ] || fail "$why: the program ended while stepping back"
      expect_clean_end "$name" "$why, after the answer to \"$answered\""
      echo "Quit was under way: \"$answered\" answered N ended the run"
      return 1
    fi
    if at_main_menu "$name"; then
      echo "back at the main menu in $step steps"
      return 0
    fi
    screen=$(tmux_screen "$name")
    answered=""
    if grep -qF "Quit anyway? (Y/N)" <<<"$screen"; then
      tmux_keys "$name" BSpace Y Enter
    elif grep -qF "(Y/N)" <<<"$screen"; then
      answered=$(grep -F "(Y/N)" <<<"$screen" | head -n 1 | sed 's/[[:space:]]*$//')
      tmux_keys "$name" BSpace N Enter
    elif grep -qF "Press Return." <<<"$screen"; then
      tmux_keys "$name" Enter
    elif grep -qF "Print device not ready" <<<"$screen"; then
      tmux_keys "$name" A Enter
    else
      tmux_keys "$name" Escape
    fi
    sleep 0.2
  done
  fail "$why: no way back to the main menu in $step steps"
}

quit_run() {
  local name=$1 why=$2 step screen
  tmux_keys "$name" Q Enter
  for ((step = 0; step < 20; step++)); do
    sleep 0.2
    pane_dead "$name" && break
    screen=$(tmux_screen "$name")
    if grep -qF "Quit anyway? (Y/N)" <<<"$screen"; then
      tmux_keys "$name" BSpace Y Enter
    elif grep -qF "(Y/N)" <<<"$screen"; then
      tmux_keys "$name" BSpace N Enter
    fi
  done
  expect_clean_end "$name" "$why"
}

# ---- 1. Random bytes ----
# The sample class list is there for random bytes to load, so that analyses may find data.
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"
random_burst() {
  local seed=$1 at=0 size chunk=0 quits=0 pid before used
  build_burst "$seed"
  echo "random burst: seed $seed, ${#burst[@]} bytes and pauses," \
    "$( ((seed % 2 == 0)) && echo "on the class list" || echo "on an empty data set")"
  rng_state=$((seed + 1))
  start_run
  while [ "$at" -lt "${#burst[@]}" ]; do
    draw 112
    size=$((drawn + 16))
    chunk=$((chunk + 1))
    send_stretch "$session" "${burst[@]:at:size}"
    at=$((at + size))
    # Now and then a pause, so that sequences are also cut by the wait for a lone Escape.
    draw 4
    [ "$drawn" = 0 ] && sleep 0.05
    if pane_dead "$session"; then
      expect_clean_end "$session" "seed $seed, chunk $chunk (bytes to $at)"
      quits=$((quits + 1))
      start_run
    fi
  done
  local why="seed $seed after the burst"
  sleep 1
  pane_dead "$session" && fail "$why: the program ended in the last chunk"
  pid=$(tmux_program_pid "$session") || exit 1
  before=$(tmux_cpu_ticks "$pid")
  sleep 2
  used=$(($(tmux_cpu_ticks "$pid") - before))
  # Idle, at most a blinking field cursor: well below a tenth of a core (20 ticks of 100 in 2 s).
  [ "$used" -lt $(($(getconf CLK_TCK) / 5)) ] || fail "$why: $used CPU ticks in 2 s while idle"
  echo "random burst: left on \"$(tmux_row "$session" 2 | sed 's/[[:space:]]*$//')\"," \
    "$used CPU ticks idle"
  if back_to_main_menu "$session" "$why"; then quit_run "$session" "$why"; fi
  echo "random burst: seed $seed passed ($chunk chunks, $quits runs ended by Quit on the way," \
    "$(ls "$work" | wc -l) files saved)"
}

seed=${BAD_INPUT_SEED:-$(((RANDOM << 15 | RANDOM) + $$))}
random_burst "$seed"

# ---- 2. A fast paste: nothing lost or reordered ----
# One numeric variable X, 3 wide, and 50 records typed through Edit, all in one send-keys.
values=()
paste=(Enter 3 Enter X Enter N Enter N Enter E Enter)
for ((i = 1; i <= 50; i++)); do
  values+=($(((i * 37) % 1000)))
  paste+=("${values[i - 1]}" Enter)
done
paste+=(Escape)
tmux_start paste "$work" "$BIN"
tmux_past_title paste
tmux_ send-keys -t paste "${paste[@]}"
# The grid keeps the cursor's record 51 on its last row (screen row 22): records 35 to 50 above.
tmux_wait_row paste 22 "$(tabulor_grid_row 51 "")"
tmux_wait_row paste 2 ""
for ((i = 35; i <= 50; i++)); do
  tmux_expect_row paste $((i - 29)) "$(tabulor_grid_row "$i" "$(printf '%3s' "${values[i - 1]}")")"
done
# Every record, the ones scrolled off included, as Save writes them.
tmux_keys paste S
tmux_wait_highlight paste 1 "Save"
tmux_keys paste Enter
tmux_wait_for paste "SAVE: Enter array name:"
tmux_text paste PASTED
tmux_keys paste Enter
tmux_wait_gone paste "SAVE: Enter array name:"
{
  printf 'N   \r\nX   \r\n--- \r\n'
  for value in "${values[@]}"; do printf '%-75s\r\n' "$(printf '%3s' "$value")"; done
} >"$TMUX_TEST_DIR/expected"
cmp "$TMUX_TEST_DIR/expected" "$work/PASTED" || fail "the pasted records differ:" \
  "$(diff <(cat -A "$TMUX_TEST_DIR/expected") <(cat -A "$work/PASTED"))"
quit_run paste "after the paste"
echo "fast paste passed"

# ---- 3. An eight-colour terminal ----
tmux_start colours "$work" env TERM=screen "$BIN"
tmux_past_title colours
tmux_expect_row colours 1 "$main_menu"
tmux_expect_highlight colours 1 "Define"
tmux_expect_row colours 24 "$main_help"
tmux_expect_highlight colours 24 "←→1st Letter◄─┘"
# Only the eight basic colours (SGR 30-37, 40-47): the bright ones would not show here.
sgr=$(tmux_ capture-pane -e -p -t colours | grep -aoE $'\e\\[[0-9;]*m' | tr -d '\033[m' |
  tr ';' '\n')
[ -z "$(awk '$1 >= 50' <<<"$sgr")" ] || fail "colours beyond eight: $(sort -un <<<"$sgr" | xargs)"
tmux_keys colours Right
tmux_wait_highlight colours 1 "Edit"
quit_run colours "on the eight-colour terminal"
echo "eight-colour terminal passed"

# ---- 4. A resize while a report is shown ----
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"  # the burst may have saved over it
tmux_start report "$work" "$BIN"
tmux_past_title report
load_class report
tabulor_single_distribution report HEIGHT
tmux_wait_row report 24 "←─→─1st Letter─change ◄─┘─select Esc─stepback"
tmux_expect_row report 4 "            S i n g l e   D i s t r i b u t i o n   A n a l y s i s"
tmux_expect_row report 2 "Menu Print"
report=$(tmux_screen report)
tmux_ resize-window -t report -x 70 -y 20
tmux_wait_for report "Please enlarge the terminal to 80x24"
tmux_wait_gone report "Menu Print"
tmux_ resize-window -t report -x 80 -y 25
report_whole() { [ "$(tmux_screen report)" = "$report" ]; }
tmux_wait_until 10 "the report as it was before the resize" report_whole
tmux_expect_highlight report 2 "Menu"
# The report still takes its keys: Escape returns to the Distribution menu.
tmux_keys report Escape
tmux_wait_row report 2 "Distribution: Single Paired"
back_to_main_menu report "after the resize" || fail "the report run ended on its way back"
quit_run report "after the resize"
echo "resize during a report passed"

echo "bad input terminal test passed"
