#!/bin/bash
# Configured without GoogleTest and Google Benchmark, the program still configures and one line
# each says what is skipped; the suite then fails naming the package to install; and the data
# directory built into the program follows the configured install prefix.
set -u
source=$1
cmake=$2
ctest="$(dirname "$cmake")/ctest"
command -v ninja >/dev/null 2>&1 || { echo "ninja is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build="$work/build"
prefix="$work/prefix"
fail() { echo "FAIL: $*"; cat "$work/configure.log"; exit 1; }

"$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "-DCMAKE_INSTALL_PREFIX=$prefix" \
  >"$work/configure.log" 2>&1 || fail "configure failed"

for package in GoogleTest:libgtest-dev "Google Benchmark:libbenchmark-dev"; do
  lines=$(grep -c "${package%%:*}" "$work/configure.log")
  [ "$lines" -eq 1 ] || fail "${package%%:*} is named on $lines lines, not one"
  grep "${package%%:*}" "$work/configure.log" | grep -q "${package#*:}.*skipped" ||
    fail "the ${package%%:*} line names no package or what is skipped"
done

targets=$(ninja -C "$build" -t targets all)
grep -q '^tabulor: ' <<<"$targets" || fail "no program target"
! grep -qE '^[a-z]+_tests: |^tabulor_bench: ' <<<"$targets" || fail "test programs configured"

# The program's data directory is the one under the configured prefix.
definition=$(grep -o 'TABULOR_DATA_DIR=[^ ]*' "$build/compile_commands.json" | head -1)
grep -qF "$prefix/share/tabulor" <<<"$definition" ||
  fail "the data directory does not follow the prefix: $definition"

# The terminal tests stay; a failing test stands in for the unit tests and names the package.
listed=$("$ctest" --test-dir "$build" -N)
grep -q 'terminal\.main_menu_test' <<<"$listed" || fail "the terminal tests are gone: $listed"
if "$ctest" --test-dir "$build" -R '^missing\.' --output-on-failure >"$work/ctest.log" 2>&1; then
  fail "the suite passes without GoogleTest"
fi
grep -q 'libgtest-dev' "$work/ctest.log" || fail "the failing suite does not name libgtest-dev"
echo "configure test passed"
