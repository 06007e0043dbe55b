#!/bin/bash
# What every command-line test starts with: a scratch directory of its own, removed at the end,
# as the current directory, no TERM (the commands need no terminal), and fail.

# command_test_start NAME: makes and enters the scratch directory tabulor-NAME.XXXXXX; work
# names it. A test that holds more open at the end sets its own EXIT trap after this.
command_test_start() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tabulor-$1.XXXXXX")
  # shellcheck disable=SC2064 # the directory is known now
  trap "rm -rf '$work'" EXIT
  cd "$work" || exit 1
  unset TERM
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
