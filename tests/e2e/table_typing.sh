#!/usr/bin/env bash
# Types events into the table window of the real program as a user would
# (Start, Tab, Stop, Tab, Event, Enter; a one-digit hour with its colon; a
# click into the middle of an empty time cell before typing), takes a picture
# of the window, and checks what the table stored through its own File >
# Export Table.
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
sleep 0.3
# Row 2: "7:30" into Start, then a click into the middle of the empty Stop
# cell's editor (the grid sits under the menu bar: the window is 278 pixels
# high without it; the cell is the third column's, the second row's, inside a
# 2-pixel frame), and 0800 typed there.
xdotool type --delay 40 "7:30"
xdotool key Tab
sleep 0.3
menubar=$(( $(xdotool getwindowgeometry --shell "$table" | sed -n 's/^HEIGHT=//p') - 278 ))
xdotool mousemove --window "$table" 111 $((menubar + 64)) click 1
sleep 0.3
xdotool type --delay 40 0800
xdotool key Tab
xdotool type --delay 40 Breakfast
xdotool key Return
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

row_line() { echo "$1 $(printf '%-35s' "$2") Black   Solid      White   Solid     "; }
expected=$(row_line "  1 12:30 13:00" Lunch)
first=$(sed -n 1p "$exported" | tr -d '\r')
[ "$first" = "$expected" ] || fail "row 1 exported as [$first], not [$expected]"
expected=$(row_line "  2  7:30 08:00" Breakfast)
second=$(sed -n 2p "$exported" | tr -d '\r')
[ "$second" = "$expected" ] || fail "row 2 exported as [$second], not [$expected]"
[ "$(wc -l <"$exported")" -eq 2 ] || fail "other than two rows exported: $(cat "$exported")"

# The typed document is left unsaved: the program is ended with the test.
running || fail "the program ended: $(cat "$work/app.log")"
echo "PASS: 12:30-13:00 Lunch and 7:30-08:00 Breakfast (after a click mid-cell) typed and exported"
