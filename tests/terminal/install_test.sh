#!/bin/bash
# An installation into a fresh prefix holds the program, its four tables, the sample data set and
# the manual page, and the installed program finds its tables when started from an unrelated
# directory.
BIN=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

build=$(dirname "$BIN")
prefix="$TMUX_TEST_DIR/prefix"
cmake --install "$build" --prefix "$prefix" >"$TMUX_TEST_DIR/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$TMUX_TEST_DIR/install.log")"

for file in bin/tabulor share/tabulor/T.Tbl share/tabulor/F1.Tbl share/tabulor/F5.Tbl \
  share/tabulor/ChiSqr.Tbl share/tabulor/examples/CLASS share/man/man1/tabulor.1; do
  [ -s "$prefix/$file" ] || fail "the installation lacks $file"
done
[ -x "$prefix/bin/tabulor" ] || fail "bin/tabulor is not executable"
for table in T.Tbl F1.Tbl F5.Tbl ChiSqr.Tbl; do
  cmp -s "$(dirname "$0")/../../data/$table" "$prefix/share/tabulor/$table" ||
    fail "the installed $table differs from data/$table"
done
cmp -s "$(dirname "$0")/../../examples/CLASS" "$prefix/share/tabulor/examples/CLASS" ||
  fail "the installed sample differs from examples/CLASS"

# Started from an empty directory, with no tables beside the executable, the main menu shows
# no table problem on row 3.
empty="$TMUX_TEST_DIR/empty"
mkdir "$empty"
tmux_start installed "$empty" "$prefix/bin/tabulor"
tmux_past_title installed
tmux_expect_row installed 1 "Define Edit Save Load Sort Analyze Print Quit"
tmux_expect_row installed 3 ""
tmux_keys installed Q Enter
after=$(tmux_wait_exit installed)
grep -q "EXITED:0" <<<"$after" || fail "the installed program should end with status 0"
tmux_expect_restored installed "after Quit"

# The same check does see a missing table: the executable alone, away from any share/tabulor
# (unless the build's own install prefix already holds tables, which would be found first).
default_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ ! -e "$default_prefix/share/tabulor" ]; then
  mkdir "$TMUX_TEST_DIR/alone"
  cp "$prefix/bin/tabulor" "$TMUX_TEST_DIR/alone/tabulor"
  tmux_start alone "$empty" "$TMUX_TEST_DIR/alone/tabulor"
  tmux_past_title alone
  tmux_wait_for alone "Error -- table files missing or unusable: "
  [ -n "$(tmux_row alone 3)" ] || fail "the table problem is not on row 3"
  tmux_keys alone Q Enter
  grep -q "EXITED:0" <<<"$(tmux_wait_exit alone)" || fail "the run without tables should end with 0"
fi

# The manual page renders without warnings.
if command -v man >/dev/null 2>&1; then
  MANWIDTH=80 MANPAGER=cat man --warnings -l "$prefix/share/man/man1/tabulor.1" \
    >"$TMUX_TEST_DIR/man.out" 2>"$TMUX_TEST_DIR/man.err" || fail "man failed"
  [ ! -s "$TMUX_TEST_DIR/man.err" ] || fail "man warns: $(cat "$TMUX_TEST_DIR/man.err")"
  grep -q '^NAME' "$TMUX_TEST_DIR/man.out" || fail "the manual page has no NAME section"
  grep -q 'tabulor - ' "$TMUX_TEST_DIR/man.out" || fail "the manual page names no tabulor"
else
  echo "man is not available: the manual page was not rendered"
fi

echo "install terminal test passed"
