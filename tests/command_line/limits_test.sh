#!/bin/bash
# Each limit of the program at its value, one under and one over, through the commands: CSV
# import (records, variables, the 75 columns, cell widths, name lengths, the size of the CSV
# file), the size of a data set file, the groups of an analysis of variance, the categories of
# a cross tabulation, and the predictions of a correlation report.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start limits

# check CODE TEXT COMMAND...: the exit code, and TEXT as a whole line of stderr (or nothing).
check() {
  local code=$1 text=$2 status
  shift 2
  "$@" </dev/null >out 2>err
  status=$?
  local command="${*:2:7}"  # the arguments after the program, the first of 200 predictions
  [ "$status" = "$code" ] || fail "$command gave exit code $status, expected $code: $(cat err)"
  [ -z "$text" ] || grep -qxF -- "$text" err || fail "$command: no line '$text' in: $(cat err)"
}

# ---- CSV import ----
# n records of one variable.
records_csv() {
  echo X
  seq 1 "$1"
}
# n variables of width 1: their names one character each, all different when case is ignored.
names=({a..z} {0..9} _ '!' '#')
variables_csv() {
  local header="" data="" i
  for ((i = 0; i < $1; i++)); do
    header+="${header:+,}${names[i]}"
    data+="${data:+,}$((i % 10))"
  done
  printf '%s\n%s\n' "$header" "$data"
}
# Six variables of width 10 and a seventh of width w: 66 + w + 1 columns of a record.
columns_csv() {
  printf 'a,b,c,d,e,f,g\n1234567890,1234567890,1234567890,1234567890,1234567890,1234567890,%s\n' \
    "$(printf '%*s' "$1" '' | tr ' ' 7)"
}
cell_csv() { printf 'X\n%s\n' "$1"; }
name_csv() { printf '%s\n1\n' "$1"; }

# (CSV made by, exit code, a line of the summary or the refusal)
imports=(
  "records_csv 199|0|tabulor: wrote IMPORTED from in.csv, 199 records, 1 variable:"
  "records_csv 200|0|tabulor: wrote IMPORTED from in.csv, 200 records, 1 variable:"
  "records_csv 201|1|  more than 200 records, at most 200: record 201 starts on line 202"
  "variables_csv 36|0|tabulor: wrote IMPORTED from in.csv, 1 record, 36 variables:"
  "variables_csv 37|0|tabulor: wrote IMPORTED from in.csv, 1 record, 37 variables:"
  "variables_csv 38|1|  38 variables, at most 37 (1 too many)"
  "columns_csv 7|0|  g           Numeric  width 7"
  "columns_csv 8|0|  g           Numeric  width 8"
  "columns_csv 9|1|  the variables with a blank after each take 76 columns of a record, at most 75 (1 too many)"
  "cell_csv 123456789|0|  X           Numeric  width 9"
  "cell_csv 1234567.89|0|  X           Numeric  width 10"
  "cell_csv 12345678.901|0|  1 Numeric cell rounded to fit 10 characters (first: line 2, X)"
  "cell_csv abcdefghij|0|  X           Text     width 10"
  "cell_csv abcdefghijk|0|  1 Text cell cut to 10 characters (first: line 2, X)"
  "name_csv abcdefghi|0|  abcdefghi   Numeric  width 9"
  "name_csv abcdefghij|0|  abcdefghij  Numeric  width 10"
  "name_csv abcdefghijk|0|  name 'abcdefghijk' -> abcdefghij (cut to 10 characters)"
)
for case in "${imports[@]}"; do
  IFS='|' read -r make code line <<<"$case"
  $make >in.csv
  rm -f IMPORTED
  check "$code" "$line" "$BIN" import in.csv IMPORTED
  if [ "$code" = 0 ]; then [ -f IMPORTED ] || fail "$make: nothing written"; fi
  if [ "$code" != 0 ]; then [ -e IMPORTED ] && fail "$make: refused, but IMPORTED written"; fi
done
# What the cut and the rounding left.
cell_csv 12345678.901 >in.csv
check 0 "" "$BIN" import in.csv ROUNDED
[ "$(sed -n 4p ROUNDED | cut -c1-10)" = "12345678.9" ] || fail "rounded: $(sed -n 4p ROUNDED)"

# The CSV file itself: at most 64 MiB. A header, one record and a row of blanks fill it.
mib64=$((64 << 20))
for size in $((mib64 - 1)) $mib64 $((mib64 + 1)); do
  { printf 'X\n1\n'; head -c $((size - 5)) /dev/zero | tr '\0' ' '; printf '\n'; } >big.csv
  [ "$(stat -c %s big.csv)" = "$size" ] || fail "big.csv is not $size bytes"
  if [ "$size" -le "$mib64" ]; then
    check 0 "tabulor: wrote BIG$size from big.csv, 1 record, 1 variable:" "$BIN" import big.csv "BIG$size"
  else
    check 1 "tabulor: big.csv: larger than 64 MiB, more than a data set needs" "$BIN" import big.csv "BIG$size"
  fi
done
rm -f big.csv

# ---- The size of a data set file: at most 1 MiB, empty lines included ----
mib=$((1 << 20))
for size in $((mib - 1)) $mib $((mib + 1)); do
  { printf 'N \r\nX \r\n- \r\n%-75s\r\n' 1; head -c $((size - 89)) /dev/zero | tr '\0' '\n'; } >SIZED
  [ "$(stat -c %s SIZED)" = "$size" ] || fail "SIZED is not $size bytes"
  if [ "$size" -le "$mib" ]; then
    check 0 "" "$BIN" export SIZED
    [ "$(cat out)" = $'X\r\n1\r' ] || fail "$size bytes: $(cat -A out)"
  else
    check 1 "tabulor: SIZED cannot be read: is too large to be a data set file" "$BIN" export SIZED
  fi
done

# ---- Groups and categories: at most 10 ----
# n values of G (and of Y, the same), two records each, with V alternating 1 and 2.
groups_data_set() {
  { echo G,Y,V; for ((i = 1; i <= $1; i++)); do echo "g$i,y$i,1"; echo "g$i,y$i,2"; done; } >groups.csv
  "$BIN" import groups.csv GROUPS --force 2>/dev/null || fail "groups.csv: not imported"
}
for n in 9 10 11; do
  groups_data_set "$n"
  if [ "$n" -le 10 ]; then
    check 0 "" "$BIN" report GROUPS anova G V --groups
    [ "$(grep -c '^   g[0-9]* *2 *1.5000' out)" = "$n" ] || fail "$n groups: $(cat out)"
    check 0 "" "$BIN" report GROUPS crosstab G V
    check 0 "" "$BIN" report GROUPS crosstab V Y
    [ "$(grep -c '^y[0-9]* *O: *1 *1 *2$' out)" = "$n" ] && grep -qE "^Total: +$n +$n +$((2 * n))$" out ||
      fail "V across, down the $n Y categories: $(cat out)"
  else
    check 1 "tabulor: Error --  G  contains too many groups (maxium 10 allowed)." \
      "$BIN" report GROUPS anova G V
    check 1 "tabulor: Error --  G  contains too many groups (maximum 10 allowed)." \
      "$BIN" report GROUPS crosstab G V
    check 1 "tabulor: Error --  Y  contains too many groups (maximum 10 allowed)." \
      "$BIN" report GROUPS crosstab V Y
  fi
done

# ---- Predictions: each as the 10-character field takes it, at most 200 of them ----
printf 'X,Y\n1,3\n2,5\n4,9\n' >line.csv # Y = 2X + 1
"$BIN" import line.csv LINE 2>/dev/null || fail "line.csv: not imported"
for x in 123456789 1234567890 -1234567.8 12345678901 -1234567.89; do
  if [ "${#x}" -le 10 ]; then
    check 0 "" "$BIN" report LINE correlation X Y --predict "$x"
    grep -q "Predictor(X):" out || fail "--predict $x: no prediction: $(cat out)"
  else
    check 2 "tabulor report: --predict takes numbers of at most 10 digits, - and ., not '$x'" \
      "$BIN" report LINE correlation X Y --predict "$x"
  fi
done
for count in 199 200 201; do
  mapfile -t xs < <(seq 1 "$count")
  if [ "$count" -le 200 ]; then
    check 0 "" "$BIN" report LINE correlation X Y --predict "${xs[@]}"
    [ "$(grep -c 'Predictor(X):' out)" = "$count" ] || fail "$count predictions: not one page each"
  else
    check 2 "tabulor report: option '--predict' takes at most 200 values, not 201" \
      "$BIN" report LINE correlation X Y --predict "${xs[@]}"
  fi
done

echo "ok"
