#!/bin/bash
# The commands that need no terminal, run as a user runs them: standard input not a terminal,
# no TERM, output on stdout and messages on stderr, and the exit codes.
set -u
BIN=$(realpath "$1")
FIXTURES=$(realpath "$(dirname "$0")/../fixtures/csv")
EXAMPLES=$(realpath "$(dirname "$0")/../../examples")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start commands

# expect CODE COMMAND...: runs it with stdin from /dev/null, keeping stdout and stderr.
expect() {
  local code=$1 status
  shift
  "$@" </dev/null >out 2>err
  status=$?
  [ "$status" = "$code" ] || fail "$* gave exit code $status, expected $code; stderr: $(cat err)"
}

expect 2 "$BIN" --x
[ "$(head -n 1 err)" = "tabulor: unknown option '--x'" ] || fail "unknown option: $(cat err)"
grep -q '^usage: tabulor \[NAME\]' err || fail "no usage after a usage error"
[ -s out ] && fail "a usage error wrote to stdout"

expect 0 "$BIN" -h
grep -q 'man tabulor' out || fail "-h does not mention the manual page"
[ -s err ] && fail "-h wrote to stderr"

# The interactive program needs a terminal and says so.
expect 2 "$BIN" CLASS
[ "$(cat err)" = "tabulor: standard input is not a terminal" ] || fail "no terminal: $(cat err)"

# Import from standard input, semicolons; then the file is there and not replaced.
"$BIN" import - TOWNS --delimiter ';' <"$FIXTURES/semicolons.csv" >out 2>err ||
  fail "import from stdin: $(cat err)"
grep -q '^tabulor: wrote TOWNS from standard input, 2 records, 3 variables:' err ||
  fail "import summary: $(cat err)"
[ -s out ] && fail "import wrote to stdout"
expect 1 "$BIN" import "$FIXTURES/semicolons.csv" TOWNS --delimiter ';'
grep -q 'TOWNS exists; --force replaces it' err || fail "exists: $(cat err)"
expect 2 "$BIN" import "$FIXTURES/too_wide.csv" WIDE --columns c1,nope
expect 1 "$BIN" import "$FIXTURES/too_wide.csv" WIDE
[ -e WIDE ] && fail "a refused import wrote WIDE"

# Export to stdout, and the round trip of a data set as wide as its data, byte for byte.
expect 0 "$BIN" export TOWNS
[ "$(head -n 1 out)" = $'Land,Stadt,Einwohner\r' ] || fail "export header: $(head -n 1 out)"
grep -q $'^\xc3\x96sterreich,Wien,1897000\r$' out || fail "export is not UTF-8: $(cat out)"
expect 0 "$BIN" export TOWNS towns.csv
expect 0 "$BIN" import towns.csv TOWNS2
cmp -s TOWNS TOWNS2 || fail "export then import changed the data set file"
expect 1 "$BIN" export TOWNS towns.csv
expect 1 "$BIN" export "$EXAMPLES/NOSUCH"
# Reports: what Print sends, in UTF-8; refusals exit 1, unknown names 2.
cp "$EXAMPLES/CLASS" CLASS
expect 0 "$BIN" report CLASS paired SEX HEIGHT M F
grep -q '^   Dependent: HEIGHT  Independent: SEX for M(x), F(y) *$' out || fail "report: $(cat out)"
grep -q $'\r' out && fail "report text has carriage returns"
expect 0 "$BIN" report CLASS crosstab SEX CLASS --printer
[ "$(tail -c 6 out | od -An -tx1 | tr -d ' \n')" = "0c0d0a120d0a" ] ||
  fail "--printer does not end with the form feed and condensed type off"
expect 1 "$BIN" report CLASS anova NAME HEIGHT
grep -q '^tabulor: Error --   NAME   contains too many groups' err || fail "refusal: $(cat err)"
expect 2 "$BIN" report CLASS single WEIGTH
grep -q "has no variable 'WEIGTH'; its variables are: NAME, SEX" err || fail "unknown: $(cat err)"
expect 2 "$BIN" report CLASS histogram HEIGHT
[ "$(head -n 1 err)" = "tabulor report: unknown analysis 'histogram'" ] || fail "$(cat err)"
cmp -s CLASS "$EXAMPLES/CLASS" || fail "a report changed the data set file"
echo "ok"
