#!/bin/bash
# What the commands say about the files they are given and the output they write, each case as
# a user meets it: a data set that ends at a blank record, names that are no files, an output
# that fills up, and a name longer than the Load prompt takes.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start command-messages

# check CODE TEXT COMMAND...: the exit code, and TEXT as a whole line of stderr.
check() {
  local code=$1 text=$2 status
  shift 2
  "$@" </dev/null >out 2>err
  status=$?
  [ "$status" = "$code" ] || fail "$* gave exit code $status, expected $code: $(cat err)"
  grep -qxF -- "$text" err || fail "$*: no line '$text' in: $(cat err)"
}

record() { printf '%-75s\r\n' "$1"; }

# ---- A blank record ends the data set, and the commands say which one it is ----
{ printf 'N \r\nX \r\n- \r\n'; record 1; record 2; record ""; record 4; } >GAP
check 0 "tabulor: note: record 3 of GAP is blank, so the data set ends before it" \
  "$BIN" export GAP
[ "$(cat out)" = $'X\r\n1\r\n2\r' ] || fail "export of GAP: $(cat -A out)"

# ---- Names that lead to no file that can be read ----
mkdir folder
mkfifo pipe
ln -s loop1 loop2
ln -s loop2 loop1
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' socket ||
  fail "no socket made"
# (name, what the commands call it)
names=(
  "folder|is a directory"
  "pipe|is a pipe, not a file"
  "/dev/null|is a device, not a file"
  "socket|is a socket, not a file"
  "loop1|is a symbolic link that leads round in a loop"
)
for case in "${names[@]}"; do
  IFS='|' read -r name why <<<"$case"
  check 1 "tabulor: $name cannot be read: $why" "$BIN" export "$name"
  check 1 "tabulor: $name cannot be read: $why" "$BIN" report "$name" single X
done
check 1 "tabulor: nothing not found, or not a file that can be read" "$BIN" export nothing

# ---- Standard output that fills up: the data is lost, and the command says so ----
record 7 | cat <(printf 'N \r\nX \r\n- \r\n') - >SEVEN
for command in "export SEVEN" "report SEVEN single X"; do
  # shellcheck disable=SC2086 # the command's words
  "$BIN" $command </dev/null >/dev/full 2>err
  status=$?
  [ "$status" = 1 ] || fail "$command to a full output gave exit code $status: $(cat err)"
  grep -qxF "tabulor: cannot write to standard output: No space left on device" err ||
    fail "$command: $(cat err)"
done

# ---- import names the Load prompt cannot take, 8 characters at most ----
printf 'X\n1\n' >one.csv
for name in ABCDEFGH dir/ABCDEFGH ABCDEFGHI; do
  mkdir -p dir
  "$BIN" import one.csv "$name" </dev/null >out 2>err || fail "import to $name: $(cat err)"
  note="tabulor: the Load prompt takes at most 8 characters; open this one with 'tabulor $name'"
  if [ "$name" = ABCDEFGHI ]; then
    grep -qxF "$note" err || fail "import to $name gives no note: $(cat err)"
  else
    grep -q "Load prompt" err && fail "import to $name: $(cat err)"
  fi
done

echo "ok"
