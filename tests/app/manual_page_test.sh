#!/usr/bin/env bash
# Checks the manual page.
#
#   manual_page_test.sh render PAGE           man renders PAGE (plain or gzipped)
#                                             on an 80-column terminal without a
#                                             single warning, as lintian does
#   manual_page_test.sh options PAGE PROGRAM  the page's OPTIONS section names
#                                             exactly the options that
#                                             "PROGRAM --help" lists
set -euo pipefail

. "$(dirname "$0")/harness.sh"

# The page as man shows it on an 80-column UTF-8 terminal, as plain text.
# man-db's sandbox for groff is off: some containers refuse its system calls.
rendered() {
  LC_ALL=C.UTF-8 MANWIDTH=80 MAN_DISABLE_SECCOMP=1 MANROFFSEQ='' man -E UTF-8 -l "$1" | col -bx
}

check_render() {
  local page=$1 warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_DISABLE_SECCOMP=1 MANROFFSEQ='' \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render $page: $warnings"
  [ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"
  grep -q '^NAME$' <<<"$(rendered "$page")" || fail "$page renders without a NAME section"
  echo "manual_page_test: $page renders without a warning"
}

# Option names (-x and --long-name) in a text, one a line, sorted and unique.
# A name starts a word: "level-0" and "--interval=20" give no "-0" or "=20".
option_names() {
  { grep -oE '(^|[[:space:],[(])--?[[:alpha:]][[:alnum:]-]*' || true; } | sed -E 's/^[[:space:],[(]//' | sort -u
}

check_options() {
  local page=$1 program=$2 help in_page in_help
  local status=0
  # --help needs no display; the timeout ends a program that opens its
  # window instead.
  help=$(QT_QPA_PLATFORM=offscreen timeout 10 "$program" --help) || status=$?
  [ "$status" -eq 0 ] || fail "$program --help ends with status $status"
  in_help=$(option_names <<<"$help")
  [ -n "$in_help" ] || fail "$program --help lists no options"
  # The OPTIONS section: from its heading to the next heading.
  in_page=$(rendered "$page" | sed -n '/^OPTIONS$/,/^[A-Z]/{/^[A-Z]/!p}' | option_names)
  [ -n "$in_page" ] || fail "$page has no options in an OPTIONS section"
  if [ "$in_page" != "$in_help" ]; then
    echo "only in --help:" $(comm -13 <(echo "$in_page") <(echo "$in_help")) >&2
    echo "only in the page:" $(comm -23 <(echo "$in_page") <(echo "$in_help")) >&2
    fail "the manual page and --help name different options"
  fi
  echo "manual_page_test: the page and --help both name" $in_help
}

case "${1:-}" in
  render)  check_render "${2:?usage: manual_page_test.sh render PAGE}" ;;
  options) check_options "${2:?usage: manual_page_test.sh options PAGE PROGRAM}" \
                         "${3:?usage: manual_page_test.sh options PAGE PROGRAM}" ;;
  *)       fail "usage: manual_page_test.sh render PAGE | options PAGE PROGRAM" ;;
esac
