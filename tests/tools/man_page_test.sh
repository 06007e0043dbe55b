#!/bin/bash
# The manual page renders without a warning and has the sections a reader looks for.
set -u
source=$1
command -v man >/dev/null 2>&1 || { echo "man is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

MANWIDTH=80 MANPAGER=cat man --warnings -l "$source/docs/tabulor.1" >"$work/out" 2>"$work/err" ||
  fail "man failed: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "man warns: $(cat "$work/err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS COMMANDS ENVIRONMENT FILES \
  "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -qx "$section" "$work/out" || fail "no section $section"
done
# Rendered at 80 columns, no line runs over.
long=$(awk 'length > 80' "$work/out")
[ -z "$long" ] || fail "lines wider than 80 columns: $long"
echo "man page test passed"
