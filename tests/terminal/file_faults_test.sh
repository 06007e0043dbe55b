#!/bin/bash
# The real program against files that are not what the user thinks: Load says what is wrong
# with a directory, a FIFO (at once, without hanging), a device, a link loop or an oversized
# file; Save refuses a read-only file or a directory, follows a link and keeps the file's
# mode; and under a file-size limit Print, Save and the rescue of a terminate signal fail
# without ending the program or leaving a half-written file.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

work="$TMUX_TEST_DIR/work"
mkdir "$work"
cp "$(dirname "$0")/../../examples/CLASS" "$work/CLASS"

# The first letter moves to the next item that starts with it.
choose() {  # item
  local tries
  for tries in 1 2 3; do
    tmux_keys "$s" "${1:0:1}"
    sleep 0.1
    [ "$(tmux_highlight "$s" 1)" = "$1" ] && return 0
  done
  tmux_wait_highlight "$s" 1 "$1"
}

load() {  # name
  choose Load
  tmux_keys "$s" Enter
  tmux_wait_for "$s" "LOAD: Enter array name:"
  tmux_text "$s" "$1"
  tmux_keys "$s" Enter
}

save() {  # name; typing replaces the name offered
  choose Save
  tmux_keys "$s" Enter
  tmux_wait_for "$s" "SAVE: Enter array name:"
  tmux_text "$s" "$1"
  tmux_keys "$s" Enter
}

# ---- Load: one reason each, and the prompt again ----
mkdir "$work/DIR"
mkfifo "$work/FIFO"
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' ' ' >"$work/HUGE"
ln -s LOOP "$work/LOOP"
ln -s /dev/null "$work/NULLDEV"

s=files
tmux_start "$s" "$work" "$BIN"
tmux_past_title "$s"
refused() {  # name message
  load "$1"
  tmux_wait_row "$s" 3 "$2" 3
  tmux_wait_row "$s" 2 "LOAD: Enter array name:"
  tmux_keys "$s" Escape
  tmux_wait_row "$s" 2 ""
}
refused MISSING "Error -- MISSING  not found."
refused DIR "Error -- DIR is a directory."
refused FIFO "Error -- FIFO is a pipe, not a file."
refused NULLDEV "Error -- NULLDEV is a device, not a file."
refused LOOP "Error -- LOOP is a symbolic link that leads round in a loop."
refused HUGE "Error -- HUGE is too large to be a data set file."

# ---- Save: refusals and what a replaced file keeps ----
load CLASS
tmux_wait_for "$s" "Adams"
cp "$work/CLASS" "$work/RO"
chmod 444 "$work/RO"
save RO
tmux_wait_row "$s" 3 "Error -- RO not saved: the file is read-only.  Press Return."
tmux_keys "$s" Enter
tmux_wait_row "$s" 3 ""
cmp -s "$work/CLASS" "$work/RO" || fail "the read-only file was changed"
[ "$(stat -c %a "$work/RO")" = 444 ] || fail "the read-only file's mode changed"

save DIR
tmux_wait_row "$s" 3 "Error -- DIR not saved: it is a directory.  Press Return."
tmux_keys "$s" Enter
tmux_wait_row "$s" 3 ""
[ -d "$work/DIR" ] && [ -z "$(ls -A "$work/DIR")" ] || fail "the directory was changed"

mkdir "$work/sub"
echo old >"$work/sub/TARGET"
chmod 640 "$work/sub/TARGET"
ln -s sub/TARGET "$work/LINK"
save LINK
tmux_wait_gone "$s" "SAVE: Enter array name:"
tmux_wait_row "$s" 3 ""
[ -L "$work/LINK" ] || fail "the link was replaced by a file"
cmp -s "$work/CLASS" "$work/sub/TARGET" || fail "the link's target was not saved to"
[ "$(stat -c %a "$work/sub/TARGET")" = 640 ] || fail "the saved file's mode changed"
[ "$(ls -A "$work/sub")" = TARGET ] || fail "files left beside the target: $(ls -A "$work/sub")"
tmux_keys "$s" Q Enter
grep -q "EXITED:0" <<<"$(tmux_wait_exit "$s")" || fail "Quit after the saves should end with 0"

# ---- Under a file-size limit of 4 KiB: a data set of 200 records does not fit ----
limited="$TMUX_TEST_DIR/limited"
mkdir "$limited"
{
  printf 'N   \r\nAGE \r\n--- \r\n'
  for i in $(seq 1 200); do printf '%-75s\r\n' "$(printf '%3d' $((i % 100)))"; done
} >"$limited/BIG200"
cp "$limited/BIG200" "$TMUX_TEST_DIR/BIG200.copy"
printer="$limited/LPT1.PRN"
s=limited
tmux_start "$s" "$limited" env "TABULOR_PRINTER=$printer" bash -c 'ulimit -f 4 && exec "$0"' "$BIN"
tmux_past_title "$s"
load BIG200
tmux_wait_for "$s" "$(tabulor_grid_row 1 "  1")"

# Print: the printer file reaches the limit, which is a printer that is not ready.
choose Print
tmux_keys "$s" Enter
tmux_wait_for "$s" "Error -- Print device not ready."
tmux_keys "$s" Right
tmux_wait_highlight "$s" 3 "Abort"
tmux_keys "$s" Enter
tmux_wait_row "$s" 3 ""
[ "$(stat -c %s "$printer")" = 4096 ] || fail "the printer file is not at the limit"

# A change, then Save as a new name and over the old file: both fail, nothing half-written
# stays, and the change is still unsaved.
choose Edit
tmux_keys "$s" Enter
tmux_wait_for "$s" "Line  1 AGE:"
tmux_text "$s" 7
tmux_keys "$s" Enter
tmux_wait_for "$s" "Line  2 AGE:"
tmux_keys "$s" Escape
tmux_wait_gone "$s" "Line  2 AGE:"
save NEW
tmux_wait_row "$s" 3 "Error -- NEW      could not be saved.  Press Return."
tmux_keys "$s" Enter
tmux_wait_row "$s" 3 ""
save BIG200
tmux_wait_row "$s" 3 "Error -- BIG200   could not be saved.  Press Return."
tmux_keys "$s" Enter
tmux_wait_row "$s" 3 ""
cmp -s "$TMUX_TEST_DIR/BIG200.copy" "$limited/BIG200" || fail "the earlier file is not whole"
[ "$(ls -A "$limited" | tr '\n' ' ')" = "BIG200 LPT1.PRN " ] ||
  fail "files left behind: $(ls -A "$limited")"

# The failed saves left the changes unsaved; a terminate signal finds no room for a rescue,
# and says so with the signal's name.
kill -s TERM "$(tmux_program_pid "$s")"
after=$(tmux_wait_exit "$s")
grep -q "EXITED:143" <<<"$after" || fail "SIGTERM should end with 143: $after"
grep -q "MODES:restored" <<<"$after" || fail "modes not restored after SIGTERM"
tmux_expect_restored "$s" "SIGTERM under the limit"
grep -qF "tabulor: ended by SIGTERM; the unsaved data set is lost (no rescue file could be" \
  <<<"$after" || fail "the lost rescue is not reported: $after"
grep -qF "File too large" <<<"$after" || fail "the reason is not given: $after"
[ "$(ls -A "$limited" | tr '\n' ' ')" = "BIG200 LPT1.PRN " ] ||
  fail "a partial rescue was left: $(ls -A "$limited")"

echo "file faults terminal test passed"
