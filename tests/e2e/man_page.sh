#!/usr/bin/env bash
# The manual page renders without a fault and names exactly the options that
# --help gives, at the program's version.
#   man_page.sh SEKTORIX PAGE
set -uo pipefail
sektorix=$1
page=$2
source "$(dirname "$0")/headless_lib.sh"

options() { grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u; }
run 0 --help
options <"$work/out" >"$work/help-options"
[ -s "$work/help-options" ] || fail "--help names no option"
run 0 --version
version=$(cat "$work/out")

# Wide and unhyphenated, so that no option is broken over two lines.
MANWIDTH=200 man --warnings --no-hyphenation -l "$page" >"$work/page.txt" 2>"$work/warnings" ||
  fail "man -l failed: $(cat "$work/warnings")"
[ -s "$work/warnings" ] && fail "the page has faults: $(cat "$work/warnings")"
col -b <"$work/page.txt" >"$work/plain.txt"
grep -q '^NAME' "$work/plain.txt" && grep -q '^OPTIONS' "$work/plain.txt" || fail "the page lacks its sections"
grep -qF "$version" "$work/plain.txt" || fail "the page is not of $version"
options <"$work/plain.txt" >"$work/page-options"
diff "$work/help-options" "$work/page-options" >"$work/diff" ||
  fail "the page and --help differ (< only in --help, > only on the page): $(cat "$work/diff")"
exit 0
