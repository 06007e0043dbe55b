#!/bin/bash
# Import and export case by case, as a user runs them: which cells are numbers, which delimiters
# are taken, what happens to blanks and tabs around a cell, what the summary counts under
# --columns, and which exported fields a spreadsheet would run as formulas.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start csv-cases

# expect CODE COMMAND...: runs it with stdin from /dev/null, keeping stdout and stderr.
expect() {
  local code=$1 status
  shift
  "$@" </dev/null >out 2>err
  status=$?
  [ "$status" = "$code" ] || fail "$* gave exit code $status, expected $code; stderr: $(cat err)"
}

# A record line of a data set file: 75 characters and CR LF.
record() { printf '%-75s\r\n' "$1"; }

# ---- A column is Numeric when every cell is one number, a sign and an exponent included ----
# (cell, type): the syntax of a decimal number with an optional exponent, within double's range.
numbers=(
  "+1e3 Numeric" "-1e3 Numeric" "1E+3 Numeric" "+.5e-2 Numeric" "+12 Numeric" "5. Numeric"
  ".5 Numeric" "-4.5 Numeric"
  "1e Text" "e3 Text" "+ Text" "1-2 Text" "+-1 Text" "1.2.3 Text" "1e400 Text" "0x10 Text"
  "inf Text"
)
for case in "${numbers[@]}"; do
  read -r cell type <<<"$case"
  printf 'X\r\n%s\r\n' "$cell" >number.csv
  expect 0 "$BIN" import number.csv NUMBER --force
  grep -qE "^  X +$type +width ${#cell}\$" err || fail "the cell '$cell' should make X $type: $(cat err)"
  [ "$(head -c 1 NUMBER)" = "${type:0:1}" ] || fail "'$cell': the type line is $(head -n 1 NUMBER)"
done

# ---- The delimiter is one character, or tab; never the quote or a line end ----
printf 'a|b\n1|2\n' >pipes.csv
printf 'a\tb\n1\t2\n' >tabs.csv
printf 'a;b\n1;2\n' >semicolons.csv
# (file, --delimiter, exit code)
delimiters=(
  "pipes.csv | 0" "tabs.csv tab 0" "tabs.csv \\t 0" "semicolons.csv ; 0"
  "semicolons.csv \" 2" "semicolons.csv ;; 2" "semicolons.csv '' 2"
)
for case in "${delimiters[@]}"; do
  read -r file delimiter code <<<"$case"
  [ "$delimiter" = "''" ] && delimiter=""
  expect "$code" "$BIN" import "$file" DELIMITED --force --delimiter "$delimiter"
  if [ "$code" = 0 ]; then
    grep -q "1 record, 2 variables" err || fail "--delimiter '$delimiter' on $file: $(cat err)"
  else
    grep -qF -- "--delimiter takes one character or 'tab', not '$delimiter'" err ||
      fail "--delimiter '$delimiter' is refused without saying why: $(cat err)"
  fi
done
for delimiter in $'\n' $'\r'; do
  expect 2 "$BIN" import semicolons.csv DELIMITED --force --delimiter "$delimiter"
done

# ---- Blanks around an unquoted cell are dropped; tabs are characters of the cell, and as
# control codes they become ? (counted in the summary). A tab delimiter keeps empty cells. ----
printf 'a;b\n  x  ;\tx\t\n' >around.csv
expect 0 "$BIN" import around.csv AROUND --force --delimiter ';'
[ "$(sed -n 4p AROUND)" = "$(record "x ?x?")" ] || fail "blanks and tabs: $(sed -n 4p AROUND | cat -A)"
grep -qF "1 cell with characters the character set lacks, now ? (first: line 2, b)" err ||
  fail "the tabs made ? are not counted: $(cat err)"
printf 'a\tb\tc\n1\t\t3\n\t\t2\n' >empty_cells.tsv
expect 0 "$BIN" import empty_cells.tsv EMPTY --force --delimiter tab
[ "$(sed -n 4p EMPTY)" = "$(record "1   3")" ] && [ "$(sed -n 5p EMPTY)" = "$(record "    2")" ] ||
  fail "tab-delimited empty cells: $(cat -A EMPTY)"

# ---- Columns left out: only those without name and data count, never those --columns skips ---
printf 'a,b,c,d\n1,2,3,4\n' >four.csv
expect 0 "$BIN" import four.csv TWO --force --columns d,B
grep -q "left out" err && fail "--columns d,B counts the columns it did not choose: $(cat err)"
[ "$(sed -n 2p TWO)" = $'d b \r' ] || fail "--columns d,B takes $(sed -n 2p TWO | cat -A)"
printf 'a,b,,\n1,2,,\n' >trailing.csv
expect 0 "$BIN" import trailing.csv TRAILING --force
grep -qF "  2 columns without name or data left out" err || fail "trailing delimiters: $(cat err)"

# ---- Export: a field that a spreadsheet would run as a formula gets an apostrophe; a number
# never does, whatever its type (in a Text variable it is quoted, so that import keeps it text),
# and a Numeric field that is no number is guarded too ----
{
  printf 'N    T    \r\nA    B    \r\n---- ---- \r\n'
  record "-4.5 -4.5"
  record "-1-1 =1+1"
  record "   - 'x"
  record "  +5 x-1"
  record "  -. @a"
} >GUARDS
expect 0 "$BIN" export GUARDS
expected=$'A,B\r\n-4.5,"-4.5"\r\n\'-1-1,\'=1+1\r\n\'-,\'\'x\r\n+5,x-1\r\n\'-.,\'@a\r'
[ "$(cat out)" = "$expected" ] || fail "export guards: $(cat -A out)"

echo "ok"
