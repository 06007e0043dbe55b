#!/bin/bash
# Reports case by case through `tabulor report`, whose output is the interactive Print: the
# number picture of a distribution, the order of the analysis of variance's groups, and the
# notes of a correlation with several predictions. Every expected figure is worked by hand in
# the comment above it.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start report-cases

# A data set made from CSV lines, the first naming the variables.
data_set() {  # name line...
  local name=$1
  shift
  printf '%s\n' "$@" >"$name.csv"
  "$BIN" import "$name.csv" "$name" --force 2>/dev/null || fail "import of $name: $*"
}

# Screen rows FIRST to LAST of the printed report, columns 1 to LAST_COLUMN, trailing blanks
# removed. The printout starts with three blank lines and then screen row 4, each row after
# three blanks.
report_rows() {  # first last last_column command...
  local first=$1 last=$2 columns=$3
  shift 3
  "$BIN" report "$@" >out 2>err || fail "report $*: $(cat err)"
  sed -n "${first},${last}p" out | cut -c4-$((columns + 3)) | sed 's/ *$//'
}

# ---- The picture of a single distribution follows the wider of the highest value and the
# range, the range read with the decimals of the values it comes from ----
# 148.1, 150, 168: mean 466.1 / 3 = 155.366667, median 150, no mode; squared deviations
# 52.8044 + 28.8011 + 159.6011 = 241.2067, variance 120.6033, StdDev 10.981955, StdErr
# 10.981955 / sqrt 3 = 6.34043; range 168 - 148.1 = 19.9, whose text ' 19.9' is longer than
# ' 168': the picture '##.######-' from 19.9 is too narrow for three integer digits and would
# widen four figures with "%"; the picture of the lowest value 148.1, '###.#####-', holds them.
data_set WIDER X 148.1 150 168
expected=$(
  cat <<'ROWS'
       n:   3
    Mean: 155.36667
  Median: 150.00000
    Mode:   0.00000
  StdDev:  10.98195
  StdErr:   6.34043
 Highest: 168.00000
  Lowest: 148.10000
   Range:  19.90000
ROWS
)
actual=$(report_rows 10 18 28 WIDER single X)
[ "$actual" = "$expected" ] || fail "148.1, 150, 168:"$'\n'"$actual"
# 150, 168.25: mean and median 159.125, StdDev 18.25 / sqrt 2 = 12.904699, StdErr 9.125;
# ' 168.25' is longer than the range ' 18.25': the picture '###.#####-' from 168.25.
data_set NARROWER X 150 168.25
expected=$(
  cat <<'ROWS'
       n:   2
    Mean: 159.12500
  Median: 159.12500
    Mode:   0.00000
  StdDev:  12.90470
  StdErr:   9.12500
 Highest: 168.25000
  Lowest: 150.00000
   Range:  18.25000
ROWS
)
actual=$(report_rows 10 18 28 NARROWER single X)
[ "$actual" = "$expected" ] || fail "150, 168.25:"$'\n'"$actual"

# ---- The group detail lists the groups by mean, largest first; equal means keep the order of
# their labels ----
# (label of each record's group and its value, then the labels in the order shown)
anova_cases=(
  # A 1 and 1, B 4 and 6, C 5 and 5: means 1, 5, 5.
  "A,1 B,4 C,5 A,1 B,6 C,5 | B C A"
  # Two groups, both of mean 5.
  "A,5 B,4 A,5 B,6 | A B"
  # Means 3, 5, 5, 2, 5.
  "A,3 B,5 C,5 D,2 E,5 | B C E A D"
)
for case in "${anova_cases[@]}"; do
  records=${case% | *} order=${case#* | }
  # shellcheck disable=SC2086 # one CSV line per record
  data_set GROUPS G,V $records
  actual=$(report_rows 11 20 10 GROUPS anova G V --groups | xargs)
  [ "$actual" = "$order" ] || fail "groups of $records are shown as $actual, expected $order"
done

# ---- A paired report's note names the figures out of range in either group ----
# (x values; y values; the note): B's values 1.7E+308 apart, whose deviations from their mean
# have no double, leave the standard deviation and the range of the group blank.
paired_cases=(
  "1 2;1.7e308 -1.7e308;Out of range, so blank: StdDev, StdErr, Range, histogram."
  "1.7e308 -1.7e308;1 2;Out of range, so blank: StdDev, StdErr, Range, histogram."
  "1 2;1e308 -1e308;Out of range, so blank: Range, histogram."
)
for case in "${paired_cases[@]}"; do
  IFS=';' read -r xs ys note <<<"$case"
  records=("G,V")
  for value in $xs; do records+=("A,$value"); done
  for value in $ys; do records+=("B,$value"); done
  data_set APART "${records[@]}"
  "$BIN" report APART paired G V A B >out 2>err || fail "paired $xs against $ys: $(cat err)"
  [ "$(cat err)" = "tabulor: $note" ] || fail "paired $xs against $ys: $(cat err)"
done

# ---- One note for the report, however many pages its predictions print ----
# Y = 2X exactly: r is 1, the t ratio infinite, and that is said once; each prediction has its
# page with Y' = 2X'.
data_set PERFECT X,Y 1,2 2,4 3,6
"$BIN" report PERFECT correlation X Y --predict 1 2 3 >out 2>err || fail "predictions: $(cat err)"
[ "$(cat err)" = "tabulor: r is exactly 1 or -1: the t ratio is infinite." ] ||
  fail "the note should come once: $(cat err)"
for x in 1 2 3; do
  grep -qE "^   Predictor\(X\): +$x\.0000    Y Prime: +$((2 * x))\.0000 *$" out ||
    fail "no page for the prediction at $x: $(grep Predictor out)"
done
[ "$(grep -c Predictor out)" = 3 ] || fail "not one page per prediction: $(grep Predictor out)"

echo "ok"
