#!/usr/bin/env bash
# The headless document commands of the real program, with no display:
# sektorix --info DOCUMENT and sektorix --export OUT.sek [DOCUMENT], with the
# chart commands.
#   headless_document.sh SEKTORIX
set -uo pipefail
sektorix=$1
source "$(dirname "$0")/headless_lib.sh"

# A new document is 117 bytes; exported again from itself it keeps every byte.
run 0 --export "$work/new.sek"
[ "$(stat -c %s "$work/new.sek")" -eq 117 ] || fail "a new document is $(stat -c %s "$work/new.sek") bytes"
line() {  # line NUMBER START STOP EVENT
  printf '%3d %-5s %-5s %-35s %s %s %s %s\r\n' "$1" "$2" "$3" "$4" "Red    " "BDiagonal " "White  " "Solid     "
}
{ line 1 "00:00" "40:00" "first"; line 2 "20:00" "50:00" "second"; } >"$work/table.txt"
run 0 --export "$work/two.sek" --import-table "$work/table.txt" "$work/new.sek"
run 0 --export "$work/again.sek" "$work/two.sek"
cmp -s "$work/two.sek" "$work/again.sek" || fail "a document exported again changed"

# --info tells what the table window would show.
run 0 --info "$work/two.sek"
for want in 'Zoom: 100%' 'Page: 8.5 x 11 in, portrait' 'Scale: Minute-Second (00:00-60:00)' 'Labels: 0' \
  'Pictures: 0' 'Lines: 0' 'Rows: 2' 'Time Used: 70:00' 'Time Remaining: -10:00'; do
  grep -qxF "$want" "$work/out" || fail "--info lacks [$want]: $(cat "$work/out")"
done

# The chart commands without a display: one label and line per event, the
# numerals as labels, and a second run replacing what the first one made.
run 0 --export "$work/labelled.sek" --label-wedges --numerals=3 "$work/two.sek"
run 0 --export "$work/relabelled.sek" --label-wedges "$work/labelled.sek"
run 0 --info "$work/labelled.sek"
grep -qxF 'Labels: 6' "$work/out" && grep -qxF 'Lines: 2' "$work/out" || fail "labelled: $(cat "$work/out")"
# A document read again holds ordinary labels: the run adds its own.
run 0 --info "$work/relabelled.sek"
grep -qxF 'Labels: 8' "$work/out" && grep -qxF 'Lines: 4' "$work/out" || fail "relabelled: $(cat "$work/out")"
run 0 --export "$work/labelled.png" --smooth --label-wedges --numerals "$work/two.sek"
run 2 --label-wedges "$work/two.sek"

# A damaged document: the message, the path and the reason; nothing written.
head -c 200 "$work/two.sek" >"$work/cut.sek"
run 1 --info "$work/cut.sek"
grep -qF "Cannot open $work/cut.sek (" "$work/err" || fail "a cut document said: $(cat "$work/err")"
run 1 --export "$work/out.sek" "$work/cut.sek"
[ -e "$work/out.sek" ] && fail "a failed export wrote its target"
run 1 --info "$work"
grep -qF "Cannot open $work (" "$work/err" || fail "a folder said: $(cat "$work/err")"
echo "PASS: --info and --export of documents without a display"
