#!/usr/bin/env bash
# Types one event into the table window of the real program as a user would
# (Start, Tab, Stop, Tab, Event, Enter), takes a picture of the window, and
# checks what the table stored through its own File > Export Table.
#   table_typing.sh SEKTORIX OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$2
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"

start_with_both_windows
table=$(visible '^SektorixTable$' | head -n1)
sleep 0.5

# The cell editor starts on the Start cell of row 1.
xdotool windowfocus --sync "$table" 2>/dev/null
sleep 0.3
type_row 1230 1300 Lunch
sleep 0.5

mkdir -p "$outdir"
import -window "$table" "$outdir/e2e-table-typing.png" || fail "no screenshot of the table window"

# File > Export Table, into a file named in the save dialog.
exported="$work/typed.txt"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers e
enter_file_name '^Export Table$' "$exported" || fail "no Export Table dialog"
wait_for 50 test -s "$exported" || fail "nothing exported"

expected="  1 12:30 13:00 $(printf '%-35s' Lunch) Black   Solid      White   Solid     "
first=$(head -n1 "$exported" | tr -d '\r')
[ "$first" = "$expected" ] || fail "row 1 exported as [$first], not [$expected]"
[ "$(wc -l <"$exported")" -eq 1 ] || fail "more than one row exported: $(cat "$exported")"

# The typed document is left unsaved: the program is ended with the test.
running || fail "the program ended: $(cat "$work/app.log")"
echo "PASS: 12:30, 13:00 and Lunch typed into row 1 and exported"
