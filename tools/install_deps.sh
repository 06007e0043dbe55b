#!/bin/sh
# Makes sure the Debian packages for a build are there.
#   tools/install_deps.sh program   what the program alone needs (make run)
#   tools/install_deps.sh all       also the tests, benchmarks and fuzz targets (make test)
#   tools/install_deps.sh --list    the whole package set, one line
# Missing packages are installed with apt-get when run as root; otherwise the one command that
# installs everything is printed and the script fails. Nothing is asked of apt when all are there.
# TABULOR_SKIP_DEPS=1 skips the check (tools installed some other way).
set -eu

# Compiler, build tools, the terminal library, and the command-line, CSV, JSON and
# statistical-distribution libraries.
program="g++ cmake ninja-build libncurses-dev libcli11-dev libcsv-dev nlohmann-json3-dev libboost-math-dev"
# GoogleTest (unit and screen tests), tmux (terminal tests), man-db (manual page check),
# python3 (table generator check, benchmark table), Google Benchmark and GNU time (benchmarks),
# clang and its libFuzzer runtime (fuzz targets).
extra="libgtest-dev tmux man-db python3 libbenchmark-dev time clang libclang-rt-dev"

case "${1:-all}" in
  program) wanted=$program ;;
  all) wanted="$program $extra" ;;
  --list) echo "$program $extra"; exit 0 ;;
  *) echo "usage: $0 [program | all | --list]" >&2; exit 2 ;;
esac

[ "${TABULOR_SKIP_DEPS:-0}" = 1 ] && exit 0
# Not a Debian system: CMake says what it cannot find.
command -v dpkg-query >/dev/null 2>&1 || exit 0

missing=""
for package in $wanted; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  case "$status" in
    ii*) ;;
    *) missing="$missing $package" ;;
  esac
done
missing=${missing# }
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "tabulor: these Debian packages are not installed: $missing" >&2
  echo "Install everything the build, tests, benchmarks and fuzz targets need with:" >&2
  echo "  sudo apt-get install $program $extra" >&2
  exit 1
fi

echo "tabulor: installing $missing"
log=$(mktemp "${TMPDIR:-/tmp}/tabulor-apt.XXXXXX")
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086 # one word per package
if apt-get update -qq >"$log" 2>&1 &&
  apt-get install -y -qq --no-install-recommends $missing >>"$log" 2>&1; then
  rm -f "$log"
else
  tail -20 "$log" >&2
  echo "tabulor: apt-get could not install: $missing (log: $log)" >&2
  exit 1
fi
