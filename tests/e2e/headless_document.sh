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
# The legend: a swatch picture and a label per event.
run 0 --export "$work/legend.sek" --legend --label-wedges "$work/two.sek"
run 0 --info "$work/legend.sek"
grep -qxF 'Labels: 4' "$work/out" && grep -qxF 'Pictures: 2' "$work/out" || fail "legend: $(cat "$work/out")"
run 2 --label-wedges "$work/two.sek"

# A damaged document: the message, the path and the reason; nothing written.
head -c 200 "$work/two.sek" >"$work/cut.sek"
run 1 --info "$work/cut.sek"
grep -qF "Cannot open $work/cut.sek (" "$work/err" || fail "a cut document said: $(cat "$work/err")"
run 1 --export "$work/out.sek" "$work/cut.sek"
[ -e "$work/out.sek" ] && fail "a failed export wrote its target"
run 1 --info "$work"
grep -qF "Cannot open $work (" "$work/err" || fail "a folder said: $(cat "$work/err")"

# A name whose bytes are not UTF-8 is the file written and read, never the
# file that Qt's decoding would make of it (U+FFFD in its place).
keep=$'keep\xe9.sek' other=$'keep\xef\xbf\xbd.sek'
echo "someone else's file" >"$work/$other"
run 0 --export "$work/$keep" "$work/two.sek"
cmp -s "$work/two.sek" "$work/$keep" || fail "the document did not go to its own name"
[ "$(cat "$work/$other")" = "someone else's file" ] || fail "the file of the decoded name was overwritten"
run 0 --info "$work/$keep"
grep -qxF 'Rows: 2' "$work/out" || fail "--info of a non-UTF-8 name: $(cat "$work/out")"
run 1 --info "$work/$other"
grep -qF "$work/$other (" "$work/err" || fail "the name in a message lost its bytes: $(cat "$work/err")"

# Anything but a regular file is never replaced: a FIFO, a link to a device.
mkfifo "$work/fifo.sek"
ln -s /dev/null "$work/null.bmp"
run 1 --export "$work/fifo.sek" "$work/two.sek"
[ -p "$work/fifo.sek" ] || fail "the FIFO was replaced"
grep -qF "not a regular file" "$work/err" || fail "a FIFO as target said: $(cat "$work/err")"
run 1 --export "$work/null.bmp" "$work/two.sek"
[ -c /dev/null ] && [ -L "$work/null.bmp" ] || fail "the link to a device was replaced"
run 1 --info "$work/fifo.sek"
grep -qF "not a regular file" "$work/err" || fail "--info of a FIFO said: $(cat "$work/err")"

# Reading a small document takes memory by its size, not by the largest
# document there may be: it works in well under 256 MiB of address space
# more than the program needs to start.
base=$(bash -c 'ulimit -v 400000; exec "$0" --version' "$sektorix" >/dev/null 2>&1 && echo ok)
[ "$base" = ok ] || fail "the program does not start in 400 MB of address space"
( ulimit -v 400000; exec timeout 20 "$sektorix" --info "$work/two.sek" ) >"$work/out" 2>"$work/err" ||
  fail "--info in 400 MB of address space: $(cat "$work/err")"
echo "PASS: --info and --export of documents without a display"
