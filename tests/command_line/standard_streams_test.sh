#!/bin/bash
# Standard input and output as the commands use them: - both ways, names that begin with -
# after --, a write that fails (a full device, the file-size limit) or whose reader has gone,
# no control code from a file on the terminal, and files in other encodings.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start streams
trap 'exec 4>&- 2>/dev/null; rm -rf "$work"' EXIT

# A data set of 200 records: its CSV (3.8 KB) and its report (1.6 KB) are over 1 KiB.
{
  echo "name,value,note"
  for i in $(seq 1 200); do echo "n$i,$i,some text"; done
} >big.csv
"$BIN" import big.csv BIG 2>err || fail "import: $(cat err)"
"$BIN" export BIG >big-export.csv 2>err || fail "export: $(cat err)"
"$BIN" report BIG single value >report.txt 2>err || fail "report: $(cat err)"

# - is standard input where a file is read, standard output where one is written.
"$BIN" import - - <big.csv >BIG2 2>err || fail "import - -: $(cat err)"
cmp -s BIG BIG2 || fail "import - - is not the data set file"
grep -q '^tabulor: wrote standard output from standard input, 200 records' err ||
  fail "import - - summary: $(cat err)"
"$BIN" export - - <BIG >out.csv 2>err || fail "export - -: $(cat err)"
cmp -s out.csv big-export.csv || fail "export - - differs from export to stdout"
"$BIN" report - single value <BIG >report2.txt 2>err || fail "report -: $(cat err)"
cmp -s report.txt report2.txt || fail "report of standard input differs"
[ -e ./- ] && fail "a file named - was written"

# A name that begins with - comes after --; without it, the message says so.
cp BIG ./-dash
"$BIN" export -- -dash -out.csv 2>err || fail "export -- -dash -out.csv: $(cat err)"
cmp -s ./-out.csv big-export.csv || fail "export -- -dash wrote something else"
"$BIN" export -dash </dev/null >out 2>err
[ $? = 2 ] || fail "export -dash: not a usage error"
grep -qx "tabulor export: unknown option '-dash'" err || fail "export -dash: $(cat err)"
grep -qF 'as in: tabulor export -- -dash' err || fail "export -dash names no --: $(cat err)"

# A full device: the reason and exit 1, for each command that writes to standard output.
for command in "export BIG" "report BIG single value" "import big.csv -"; do
  # shellcheck disable=SC2086 # the words of the command
  "$BIN" $command >/dev/full 2>err
  status=$?
  [ "$status" = 1 ] || fail "$command on /dev/full: exit $status"
  grep -qx 'tabulor: cannot write to standard output: No space left on device' err ||
    fail "$command on /dev/full: $(cat err)"
done

# The file-size limit, one block of 1 KiB: before, SIGXFSZ ended export and report (exit 153)
# with the file cut short and no message.
for command in "export BIG" "report BIG single value"; do
  # shellcheck disable=SC2016,SC2086 # expanded by the inner shell; the words of the command
  bash -c 'ulimit -f 1; exec "$0" "$@"' "$BIN" $command >limited 2>err
  status=$?
  [ "$status" = 1 ] || fail "$command under ulimit -f 1: exit $status, $(cat err)"
  grep -qx 'tabulor: cannot write to standard output: File too large' err ||
    fail "$command under ulimit -f 1: $(cat err)"
  [ "$(stat -c %s limited)" -le 1024 ] || fail "$command wrote beyond the limit"
done

# A reader that has gone: SIGPIPE ends the command quietly, as any in a pipeline; where SIGPIPE
# is ignored, the write fails with EPIPE, and that is quiet too. The FIFO's only reader is
# closed before the command writes, so the write always fails.
mkfifo pipe
exec 3<>pipe 4>pipe 3<&-
"$BIN" export BIG >&4 2>err
status=$?
[ "$status" = 141 ] || fail "export to a closed pipe: exit $status"
[ -s err ] && fail "export to a closed pipe: $(cat err)"
(
  trap '' PIPE
  "$BIN" export BIG >&4 2>err
  echo $? >status
)
[ "$(cat status)" = 1 ] || fail "export with EPIPE: exit $(cat status)"
[ -s err ] && fail "export with EPIPE: $(cat err)"
exec 4>&-

# Escape codes in a header reach no terminal: the messages show them as \x1b.
printf '"\033[31mred\033]0;owned\007",n\nx,1\n' >escape.csv
"$BIN" import escape.csv ESC 2>err || fail "import escape.csv: $(cat err)"
grep -q $'[\x01-\x09\x0b-\x1f\x7f]' err && fail "a control code reached stderr: $(od -c err)"
grep -qF "'\\x1b[31mred\\x1b]0;owned\\x07' ->" err || fail "the header is not shown escaped: $(cat err)"
"$BIN" import escape.csv ESC2 --columns nope 2>err
grep -qF 'the columns are: \x1b[31mred\x1b]0;owned\x07, n' err || fail "column list: $(cat err)"
grep -q $'\x1b' err && fail "a control code reached stderr in the column list"

# UTF-16 with its byte order mark, tab-delimited as spreadsheets save Unicode text.
printf 'Name\tOrt\r\nM\xc3\xbcller\tK\xc3\xb6ln\r\n' >utf8.txt
{
  printf '\xff\xfe'
  iconv -f UTF-8 -t UTF-16LE utf8.txt
} >utf16le.txt
{
  printf '\xfe\xff'
  iconv -f UTF-8 -t UTF-16BE utf8.txt
} >utf16be.txt
"$BIN" import utf8.txt UTF8 --delimiter tab 2>err || fail "import utf8.txt: $(cat err)"
for file in utf16le.txt utf16be.txt; do
  "$BIN" import "$file" "$file.DATA" 2>err || fail "import $file: $(cat err)"
  cmp -s UTF8 "$file.DATA" || fail "$file gives another data set"
done
# ü round trip: u umlaut is 129 in the data set file, and comes back as UTF-8.
grep -q $'^M\x81ller' UTF8 || fail "u umlaut is not code 129: $(od -c UTF8 | head -5)"
"$BIN" export UTF8 >back.csv 2>err || fail "export UTF8: $(cat err)"
grep -q $'^M\xc3\xbcller,K\xc3\xb6ln\r$' back.csv || fail "u umlaut did not come back: $(cat back.csv)"

# Windows-1252: refused with the line and the conversion, and the conversion works.
printf 'Name,Ort\r\nAdams,Berlin\r\nM\xfcller,K\xf6ln\r\n' >cp1252.csv
"$BIN" import cp1252.csv CP1252 2>err
[ $? = 1 ] || fail "a Windows-1252 file was not refused"
grep -qx 'tabulor: cp1252.csv:3: not UTF-8 text (the byte 0xFC)' err || fail "cp1252: $(cat err)"
advice=$(sed -n 's/^tabulor: a file in Windows-1252 or Latin-1 becomes UTF-8 with: //p' err)
[ "$advice" = "iconv -f WINDOWS-1252 -t UTF-8 cp1252.csv > cp1252-utf8.csv" ] ||
  fail "conversion: $(cat err)"
[ -e CP1252 ] && fail "a refused import wrote its file"
eval "$advice" || fail "the conversion failed"
"$BIN" import cp1252-utf8.csv CP1252 2>err || fail "the converted file: $(cat err)"
grep -q 'lacks' err && fail "letters were lost: $(cat err)"
echo "ok"
