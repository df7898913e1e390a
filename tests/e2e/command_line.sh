#!/usr/bin/env bash
# The printing commands of the real program need no display: --help and
# --version print to stdout and exit 0; an unknown option prints the usage to
# stderr and exits 2.
#   command_line.sh SEKTORIX
set -uo pipefail
sektorix=$1
source "$(dirname "$0")/headless_lib.sh"

run 0 --help
grep -q '^Usage: sektorix \[--no-splash\] \[DOCUMENT\]' "$work/out" || fail "--help printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--help wrote to stderr: $(cat "$work/err")"

run 0 --version
grep -qx 'Sektorix [0-9][0-9.]*' "$work/out" || fail "--version printed: $(cat "$work/out")"

run 2 --frobnicate week.sek
[ -s "$work/out" ] && fail "a usage error wrote to stdout"
grep -q -- '--frobnicate' "$work/err" || fail "the error does not name the option"
grep -q '^Usage: sektorix' "$work/err" || fail "no usage after the error"
echo "PASS: --help, --version and a usage error, without a display"
