#!/bin/bash
# CSV files far beyond any data set are refused at once and in little memory, whatever their
# shape, from a file or from standard input. Before, a 64 MiB file of one-digit rows took 6.2 GB
# and 14 s to be refused for its records. The bounds are generous for a loaded machine: the
# import takes well under 1 s and about 5 MiB here.
set -u
BIN=$(realpath "$1")
# shellcheck source=tests/command_line/command_lib.sh
. "$(dirname "$0")/command_lib.sh"
command_test_start large

readonly MIB64=$((64 * 1024 * 1024))
readonly MOST_SECONDS=5
readonly MOST_KIB=$((50 * 1024))
if [ -x /usr/bin/time ]; then
  timer=/usr/bin/time
else
  echo "note: no /usr/bin/time (Debian package time): peak memory is not checked" >&2
  timer=""
fi
# A sanitizer build shadows all memory and keeps freed blocks in quarantine, and is unoptimised:
# its peak says nothing of the program's, and it takes some ten times as long.
if grep -aq __asan_init "$BIN"; then
  echo "note: a sanitizer build: peak memory is not checked, and it may take 30 s" >&2
  most_kib=$((1 << 30))
  most_seconds=30
else
  most_kib=$MOST_KIB
  most_seconds=$MOST_SECONDS
fi

# measure CODE MESSAGE [import arguments]: the import's exit code, a line of its stderr, and its
# time and peak memory. Standard input is the file big.csv.
measure() {
  local code=$1 message=$2 status seconds kib
  shift 2
  if [ -n "$timer" ]; then
    "$timer" -f '%e %M' -o usage "$BIN" import "$@" <big.csv >/dev/null 2>err
    status=$?
    # GNU time puts "Command exited with non-zero status" first.
    read -r seconds kib < <(tail -n 1 usage)
  else
    local start end
    start=$(date +%s%N)
    "$BIN" import "$@" <big.csv >/dev/null 2>err
    status=$?
    end=$(date +%s%N)
    seconds=$(((end - start) / 1000000000))
    kib=0
  fi
  [ "$status" = "$code" ] || fail "import $*: exit $status, expected $code: $(head -c 500 err)"
  grep -qF -- "$message" err || fail "import $*: $(head -c 500 err)"
  awk -v s="$seconds" -v most="$most_seconds" 'BEGIN { exit !(s < most) }' ||
    fail "import $*: $seconds s"
  [ "$kib" -lt "$most_kib" ] || fail "import $*: $kib KiB at the peak"
  echo "  $*: $seconds s, $kib KiB"
}

echo "64 MiB of one-digit rows"
yes 1 | head -c "$MIB64" >big.csv
measure 1 "more than 200 records, at most 200: record 201 starts on line 202" big.csv OUT
measure 1 "more than 200 records" - OUT
[ -e OUT ] && fail "a refused import wrote OUT"

echo "64 MiB of one cell"
{
  printf 'note\n"'
  head -c $((MIB64 - 8)) /dev/zero | tr '\0' a
  printf '"\n'
} >big.csv
measure 1 "big.csv:2: a cell of more than 1 MiB" big.csv OUT

echo "64 MiB of header"
yes a | head -c "$MIB64" | tr '\n' , >big.csv
measure 1 "big.csv:1: more than 16384 columns" big.csv OUT

echo "64 MiB of empty rows"
{
  echo "a,b"
  yes , | head -c $((MIB64 - 4))
} >big.csv
measure 1 "big.csv:1048577: more than 1048576 rows" big.csv OUT

echo "64 MiB of blank lines: a data set without records"
{
  echo "a"
  head -c $((MIB64 - 2)) /dev/zero | tr '\0' '\n'
} >big.csv
measure 0 "wrote OUT from big.csv, 0 records, 1 variable:" big.csv OUT
rm -f OUT

echo "more than 64 MiB"
{
  echo "a"
  head -c "$MIB64" /dev/zero | tr '\0' '\n'
} >big.csv
measure 1 "big.csv: larger than 64 MiB" big.csv OUT
measure 1 "standard input: larger than 64 MiB" - OUT

echo "32 MiB of UTF-16 rows"
{
  printf '\xff\xfe'
  yes 1 | head -c $((MIB64 / 4)) | iconv -f UTF-8 -t UTF-16LE
} >big.csv
measure 1 "more than 200 records" big.csv OUT
echo "ok"
