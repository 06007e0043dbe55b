#!/bin/sh
# The manual page's section HELP PAGES is made from the program's help texts.
#   help_pages_man.sh check ROFF_PROGRAM MAN_PAGE   fails when the section differs from them
#   help_pages_man.sh write ROFF_PROGRAM MAN_PAGE   writes them into it (make man)
# The section lies between the two marker comments below; the rest of the page is left alone.
set -eu
mode=$1 roff=$2 page=$3
begin='.\" help pages: made by make man from src/shell/help_texts.cpp; edit them there'
end='.\" end of the help pages'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$roff" >"$work/section"
grep -qxF "$begin" "$page" && grep -qxF "$end" "$page" || {
  echo "$page: no marker lines for the help pages" >&2
  exit 1
}
# Through the environment, since awk -v would take the backslashes of the markers as escapes.
begin=$begin end=$end section=$work/section awk '
  $0 == ENVIRON["begin"] { print; while ((getline line < ENVIRON["section"]) > 0) print line; skip = 1; next }
  $0 == ENVIRON["end"] { skip = 0 }
  !skip { print }
' "$page" >"$work/page"

case $mode in
  check)
    if ! cmp -s "$work/page" "$page"; then
      echo "$page: the help pages differ from src/shell/help_texts.cpp; run make man" >&2
      diff "$page" "$work/page" >&2 || true
      exit 1
    fi
    echo "the manual page carries the help pages of the program"
    ;;
  write) cp "$work/page" "$page" ;;
  *) echo "usage: $0 check|write ROFF_PROGRAM MAN_PAGE" >&2; exit 2 ;;
esac
