#!/bin/bash
# The table generator answers --help and bad arguments with its usage, not a traceback, and
# writes tables identical to the shipped ones in data/.
set -u
source=$1
command -v python3 >/dev/null 2>&1 || { echo "python3 is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$source/tools/make_tables/make_tables.py"
fail() { echo "FAIL: $*"; exit 1; }

python3 "$script" --help >"$work/help.out" 2>&1 || fail "--help exited with $?"
grep -q '^usage: make_tables.py .*OUTPUT_DIRECTORY' "$work/help.out" ||
  fail "--help gives no usage line: $(cat "$work/help.out")"

# Each wrong call: exit status 2, usage on standard error, no traceback.
for arguments in "" "$work/no-such-directory" "--bogus $work"; do
  # shellcheck disable=SC2086 # the words of each call
  python3 "$script" $arguments >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "make_tables.py $arguments exited with $status"
  grep -q '^usage: make_tables.py' "$work/err" || fail "make_tables.py $arguments: no usage"
  ! grep -q Traceback "$work/err" || fail "make_tables.py $arguments: $(cat "$work/err")"
done

python3 "$script" "$work" || fail "the tables were not written"
for table in T.Tbl F1.Tbl F5.Tbl ChiSqr.Tbl; do
  cmp "$source/data/$table" "$work/$table" || fail "$table differs from data/$table"
done
echo "make_tables test passed"
