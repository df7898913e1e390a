#!/usr/bin/env bash
# sektorix --export OUT for every picture kind, of a new document (which
# draws no text) and of a sample with labels (which takes fonts), with no
# display: each file is what its ending says.
set -uo pipefail
sektorix=$1
examples=$2
. "$(dirname "$0")/headless_lib.sh"

for document in "" "$examples/24-hour-day.sek"; do
  for kind in bmp png svg pdf; do
    out="$work/page.$kind"
    rm -f "$out"
    # shellcheck disable=SC2086  # no document: no argument
    run 0 --export "$out" $document
    [ -s "$out" ] || fail "no $kind from '${document:-a new document}'"
    case $kind in
      bmp) want="PC bitmap" ;;
      png) want="PNG image data" ;;
      svg) want="SVG" ;;
      pdf) want="PDF document" ;;
    esac
    file -b "$out" | grep -q "$want" || fail "$kind is $(file -b "$out")"
    [ -s "$work/err" ] && fail "--export $kind wrote to stderr: $(cat "$work/err")"
  done
done
echo "PASS: every picture kind of a page with and without text, without a display"
