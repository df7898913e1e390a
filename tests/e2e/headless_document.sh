#!/usr/bin/env bash
# The headless document commands of the real program, with no display:
# sektorix --info DOCUMENT and sektorix --export OUT.sek [DOCUMENT].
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

# A damaged document: the message, the path and the reason; nothing written.
head -c 200 "$work/two.sek" >"$work/cut.sek"
run 1 --info "$work/cut.sek"
grep -qF "Cannot open $work/cut.sek (" "$work/err" || fail "a cut document said: $(cat "$work/err")"
run 1 --export "$work/out.sek" "$work/cut.sek"
[ -e "$work/out.sek" ] && fail "a failed export wrote its target"
run 1 --info "$work"
grep -qF "Cannot open $work (" "$work/err" || fail "a folder said: $(cat "$work/err")"
echo "PASS: --info and --export of documents without a display"
