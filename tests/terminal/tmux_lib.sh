# Helpers for terminal tests: the real program in a detached tmux pane of exactly 80x25.
# Source this file, then:
#   tmux_start NAME DIR COMMAND...  run COMMAND in DIR; its exit status is shown as EXITED:<n>
#   tmux_start_bare NAME DIR COMMAND...  the same without the wrapper (pane pid = COMMAND's pid)
#   tmux_keys NAME KEY...           tmux key names (Right, Enter, Escape, F1, S, ...), one by one
#   tmux_text NAME TEXT             literal text
#   tmux_screen NAME                the pane as text;  tmux_row NAME N  one row (1-based)
#   tmux_wait_for NAME TEXT [SECONDS]  wait until TEXT is on screen, else fail with a dump
#   tmux_expect_row NAME N TEXT     row N, trailing blanks removed, must equal TEXT
#   tmux_format NAME FORMAT         a tmux format of the pane, e.g. '#{alternate_on}'
#   tmux_wait_exit NAME [SECONDS]   wait until the pane's command ended; prints the whole pane
#                                   with its scrolled-off lines (tmux scrolls it to add a notice)
#   fail MESSAGE                    report, dump every pane, exit 1
# Everything runs on a private tmux server that is killed on exit. TABULOR_PRINTER points to
# $TMUX_TEST_DIR/printer.out unless the caller set it.
set -u

TMUX_TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tabulor-tmux.XXXXXX")
TMUX_SOCKET="tabulor-test-$$"
TMUX_TERM=${TMUX_TERM:-tmux-256color}
: "${TABULOR_PRINTER:=$TMUX_TEST_DIR/printer.out}"
export TABULOR_PRINTER

# The pane keeps its last screen after the program ends, so the farewell can be read.
cat >"$TMUX_TEST_DIR/tmux.conf" <<CONF
set -g default-terminal "$TMUX_TERM"
set -g remain-on-exit on
set -g status off
set -g history-limit 100
CONF

tmux_() { tmux -L "$TMUX_SOCKET" -f "$TMUX_TEST_DIR/tmux.conf" "$@"; }

tmux_cleanup() {
  tmux_ kill-server >/dev/null 2>&1
  rm -rf "$TMUX_TEST_DIR"
}
trap tmux_cleanup EXIT

quote_words() {
  local quoted="" word
  for word in "$@"; do quoted+=" $(printf '%q' "$word")"; done
  printf '%s' "${quoted# }"
}

tmux_start() {
  local name=$1 dir=$2
  shift 2
  local command
  command="cd $(printf '%q' "$dir") && modes=\$(stty -g) && $(quote_words "$@");"
  command+=" status=\$?; [ \"\$(stty -g)\" = \"\$modes\" ] && echo MODES:restored;"
  command+=" echo EXITED:\$status"
  # Chained, so the server records the output from the first byte.
  tmux_ new-session -d -x 80 -y 25 -s "$name" "$command" \; \
    pipe-pane -t "$name" -o "cat >>$(printf '%q' "$TMUX_TEST_DIR/$name.out")"
}

tmux_start_bare() {
  local name=$1 dir=$2
  shift 2
  tmux_ new-session -d -x 80 -y 25 -s "$name" "cd $(printf '%q' "$dir") && exec $(quote_words "$@")" \; \
    pipe-pane -t "$name" -o "cat >>$(printf '%q' "$TMUX_TEST_DIR/$name.out")"
}

# Everything the program in NAME wrote to its terminal so far.
tmux_output() { cat "$TMUX_TEST_DIR/$1.out"; }

# The terminal was given back: the alternate screen was left and the cursor shown again, each
# as the last word of the output on that matter (tmux itself hides the cursor of a dead pane).
tmux_expect_restored() {
  local name=$1 why=$2 modes
  modes=$(tmux_output "$name" | grep -aoE $'\e\\[\\?(25|1049)[hl]' | tr -d '\033')
  [ "$(grep -F '1049' <<<"$modes" | tail -n 1)" = "[?1049l" ] ||
    fail "$why: the alternate screen was not left"
  [ "$(grep -F '?25' <<<"$modes" | tail -n 1)" = "[?25h" ] || fail "$why: the cursor stays hidden"
  grep -qF '[?25l' <<<"$modes" || fail "$why: the cursor was never hidden (output not recorded?)"
  [ "$(tmux_format "$name" '#{alternate_on}')" = 0 ] || fail "$why: the pane is still alternate"
}

# A lone Escape is told from a sequence by a pause; wait well past it.
tmux_keys() {
  local name=$1 key
  shift
  for key in "$@"; do
    tmux_ send-keys -t "$name" "$key"
    if [ "$key" = Escape ]; then sleep 0.15; else sleep 0.05; fi
  done
}

tmux_text() { tmux_ send-keys -t "$1" -l "$2"; sleep 0.05; }

tmux_screen() { tmux_ capture-pane -p -t "$1"; }

tmux_row() { tmux_screen "$1" | sed -n "${2}p"; }

tmux_format() { tmux_ display-message -p -t "$1" "$2"; }

tmux_dump() {
  local session
  for session in $(tmux_ list-sessions -F '#{session_name}' 2>/dev/null); do
    echo "---- screen of $session ----"
    tmux_screen "$session" | cat -A | sed 's/\$$/|/'
  done
}

fail() {
  echo "FAIL: $*" >&2
  tmux_dump >&2
  exit 1
}

tmux_wait_for() {
  local name=$1 text=$2 seconds=${3:-10}
  local deadline=$((SECONDS + seconds))
  while ! tmux_screen "$name" | grep -qF -- "$text"; do
    if [ "$SECONDS" -ge "$deadline" ]; then fail "waited ${seconds}s for \"$text\""; fi
    sleep 0.05
  done
}

tmux_wait_exit() {
  local name=$1 seconds=${2:-10}
  local deadline=$((SECONDS + seconds))
  while [ "$(tmux_format "$name" '#{pane_dead}')" != 1 ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then fail "the program in $name did not end"; fi
    sleep 0.05
  done
  tmux_ capture-pane -p -S - -t "$name"
}

tmux_expect_row() {
  local name=$1 row=$2 expected=$3 actual
  actual=$(tmux_row "$name" "$row" | sed 's/[[:space:]]*$//')
  [ "$actual" = "$expected" ] || fail "row $row is \"$actual\", expected \"$expected\""
}

# The characters of row N shown in highlight: on a light grey background (SGR 47) or reversed.
tmux_highlight() {
  tmux_ capture-pane -e -p -t "$1" | sed -n "${2}p" | awk '
    BEGIN { esc = sprintf("%c", 27) }
    {
      line = $0; bg = ""; reverse = 0; out = ""
      while (length(line) > 0) {
        if (substr(line, 1, 2) == esc "[") {
          end = index(line, "m")
          n = split(substr(line, 3, end - 3), codes, ";")
          if (n == 0) { bg = ""; reverse = 0 }
          for (i = 1; i <= n; i++) {
            c = codes[i] + 0
            if (codes[i] == "" || c == 0) { bg = ""; reverse = 0 }
            else if (c == 7) reverse = 1
            else if (c == 27) reverse = 0
            else if ((c >= 40 && c <= 49) || (c >= 100 && c <= 107)) bg = c
          }
          line = substr(line, end + 1)
        } else {
          if (bg == 47 || reverse) out = out substr(line, 1, 1)
          line = substr(line, 2)
        }
      }
      print out
    }'
}

tmux_expect_highlight() {
  local actual
  actual=$(tmux_highlight "$1" "$2")
  [ "$actual" = "$3" ] || fail "row $2 highlights \"$actual\", expected \"$3\""
}

# Waiting helpers: each polls until its condition holds, else fails with a dump.
#   tmux_wait_until SECONDS WHAT COMMAND...   until COMMAND succeeds
#   tmux_wait_row NAME N TEXT [SECONDS]       until row N, trailing blanks removed, is TEXT
#   tmux_wait_gone NAME TEXT [SECONDS]        until TEXT is no longer on screen
#   tmux_wait_highlight NAME N TEXT [SECONDS] until the highlighted characters of row N are TEXT
#   tmux_past_title NAME                      the title is shown; a key leads to the main menu
#   tmux_row_part NAME N COL LEN              LEN characters of row N from column COL
#   tmux_expect_part NAME N COL TEXT          row N from column COL must begin with TEXT
#   tmux_program_pid NAME                     pid of tabulor under the tmux_start wrapper
#   tabulor_grid_row NUMBER RECORD            a data grid row: number, blank, record, right edge
tmux_wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then fail "waited ${seconds}s for $what"; fi
    sleep 0.05
  done
}

tmux_wait_row() {
  local name=$1 row=$2 expected=$3 seconds=${4:-10} actual
  local deadline=$((SECONDS + seconds))
  for (( ; ; )); do
    actual=$(tmux_row "$name" "$row" | sed 's/[[:space:]]*$//')
    [ "$actual" = "$expected" ] && return 0
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "row $row is \"$actual\", expected \"$expected\""
    fi
    sleep 0.05
  done
}

tmux_wait_gone() {
  local name=$1 text=$2 seconds=${3:-10}
  local deadline=$((SECONDS + seconds))
  while tmux_screen "$name" | grep -qF -- "$text"; do
    if [ "$SECONDS" -ge "$deadline" ]; then fail "\"$text\" stayed on screen for ${seconds}s"; fi
    sleep 0.05
  done
}

tmux_wait_highlight() {
  local name=$1 row=$2 expected=$3 seconds=${4:-10}
  local deadline=$((SECONDS + seconds))
  until [ "$(tmux_highlight "$name" "$row")" = "$expected" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "row $row highlights \"$(tmux_highlight "$name" "$row")\", expected \"$expected\""
    fi
    sleep 0.05
  done
}

tmux_past_title() {
  tmux_wait_for "$1" "Press any key to continue."
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "1st Letter"
}

tmux_row_part() {
  # Characters, not bytes: the screen holds box-drawing characters.
  local LC_ALL=C.UTF-8 line
  line=$(tmux_row "$1" "$2")
  printf '%s' "${line:$(($3 - 1)):$4}"
}

tmux_part_is() {
  local LC_ALL=C.UTF-8
  [ "$(tmux_row_part "$1" "$2" "$3" "${#4}")" = "$4" ]
}

tmux_expect_part() {
  tmux_part_is "$@" ||
    fail "row $2 from column $3 is \"$(tmux_row_part "$1" "$2" "$3" 80)\", expected \"$4\""
}

tmux_program_pid() {
  pgrep -P "$(tmux_format "$1" '#{pane_pid}')" -x tabulor || fail "no tabulor process in $1"
}

tabulor_grid_row() { printf '%3s %-75s│' "$1" "$2"; }

# Raw input and process load:
#   tmux_hex NAME HEX...     the bytes given as two-digit hex numbers, in one send-keys
#   tmux_cpu_ticks PID       user plus system CPU time of PID so far, in clock ticks
tmux_hex() {
  local name=$1
  shift
  tmux_ send-keys -t "$name" -H "$@"
}

tmux_cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat") || return 1
  # The fields after the command name in parentheses: utime and stime are the 12th and 13th.
  awk '{ print $12 + $13 }' <<<"${stat##*) }"
}

# From the main menu: Analyze, Distribution, Single on the variable named; each menu opens on its
# first item in a fresh run. Returns once the variable's name is sent.
tabulor_single_distribution() {  # name variable
  tmux_keys "$1" A
  tmux_wait_highlight "$1" 1 "Analyze"
  tmux_keys "$1" Enter
  tmux_wait_row "$1" 2 "Distribution ANOVA Correlation/Regression Crosstab"
  tmux_keys "$1" Enter
  tmux_wait_row "$1" 2 "Distribution: Single Paired"
  tmux_keys "$1" Enter
  tmux_wait_for "$1" "Variable:"
  tmux_text "$1" "$2"
  tmux_keys "$1" Enter
}

# From the title: Define one numeric variable AGE, 3 wide, then Edit and type the values given,
# each ended by Return. The editor waits on the next line.
tmux_define_age() {
  local name=$1 value
  shift
  tmux_past_title "$name"
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Variable  1 width (1-10):"
  tmux_text "$name" 3
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Variable name:"
  tmux_text "$name" AGE
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Text/Numeric:"
  tmux_text "$name" N
  tmux_keys "$name" Enter
  tmux_wait_for "$name" "Another variable (Y/N)?"
  tmux_text "$name" N
  tmux_keys "$name" Enter
  tmux_wait_row "$name" 2 ""
  tmux_keys "$name" E
  tmux_wait_highlight "$name" 1 "Edit"
  tmux_keys "$name" Enter
  for value in "$@"; do
    tmux_wait_for "$name" "AGE:"
    tmux_text "$name" "$value"
    tmux_keys "$name" Enter
  done
}

# Window size:
#   tmux_resize NAME COLUMNS ROWS   resizes the window of NAME; its program gets a SIGWINCH
tmux_resize() { tmux_ resize-window -t "$1" -x "$2" -y "$3"; }

# Line drawing from the terminal's own character set (a locale without UTF-8): capture-pane
# keeps those cells as the letters that select them, between shift-out and shift-in.
#   tmux_acs_screen NAME      the pane as text, those cells as the box characters they show
#   tmux_expect_acs_row NAME N TEXT   row N of it, trailing blanks removed, must equal TEXT
tmux_acs_screen() {
  tmux_ capture-pane -e -p -t "$1" | LC_ALL=C.UTF-8 awk '
    BEGIN {
      esc = sprintf("%c", 27); so = sprintf("%c", 14); si = sprintf("%c", 15); acs = 0
      n = split("j ┘ k ┐ l ┌ m └ n ┼ q ─ t ├ u ┤ v ┴ w ┬ x │ , ← + → - ↑ . ↓ 0 █", m, " ")
      for (i = 1; i < n; i += 2) box[m[i]] = m[i + 1]
    }
    {
      line = $0; out = ""
      while (length(line) > 0) {
        c = substr(line, 1, 1)
        if (c == esc) { line = substr(line, index(line, "m") + 1); continue }
        if (c == so) acs = 1
        else if (c == si) acs = 0
        else out = out ((acs && c in box) ? box[c] : c)
        line = substr(line, 2)
      }
      sub(/ +$/, "", out)
      print out
    }'
}

tmux_expect_acs_row() {
  local actual
  actual=$(tmux_acs_screen "$1" | sed -n "${2}p")
  [ "$actual" = "$3" ] || fail "row $2 is \"$actual\", expected \"$3\""
}
