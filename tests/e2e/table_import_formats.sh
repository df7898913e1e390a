#!/usr/bin/env bash
# Rows from where users keep them, in the real program under a window
# manager: spreadsheet text put on the clipboard by another program and
# pasted with Ctrl+V into the table window, then a day of a calendar through
# File > Import Calendar and its dialog. Checks the rows through File >
# Export Table and the dial in a picture of the main window.
#   table_import_formats.sh SEKTORIX OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$2
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
clip_pid=""
trap 'kill "$clip_pid" 2>/dev/null; cleanup' EXIT

start_with_both_windows --window-manager
table=$(visible '^SektorixTable$' | head -n1)
main=$(visible '^Sektorix$' | head -n1)
mkdir -p "$outdir"

export_rows() {  # export_rows FILE: File > Export Table of the table window into FILE
  xdotool windowactivate --sync "$table" 2>/dev/null
  sleep 0.3
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers e
  enter_file_name '^Export Table$' "$1" || fail "no Export Table dialog"
  wait_for 50 test -s "$1" || fail "nothing exported to $1"
}
row_line() {  # row_line NUMBER START STOP EVENT COLOURS
  printf '%3d %-5s %-5s %-35s %s\r\n' "$@"
}
plain="Black   Solid      White   Solid     "

# A spreadsheet's copy: tab-separated, a header line, times as it writes them.
printf 'Start\tStop\tEvent\tForeground\n0:10:00\t0:25:00\tWarm-up\tRed\n25:00\t40:00\tIntervals\t\n' >"$work/sheet.tsv"
xclip -quiet -selection clipboard -i "$work/sheet.tsv" >/dev/null 2>&1 &
clip_pid=$!
sleep 0.5
xdotool windowactivate --sync "$table" 2>/dev/null
sleep 0.3
xdotool key --clearmodifiers ctrl+v
sleep 0.8
visible '^Sektorix\*?$' >/dev/null || fail "the main window went"
import -window root "$work/pasted.png" && cp "$work/pasted.png" "$outdir/e2e-spreadsheet-paste.png"
export_rows "$work/pasted.txt"
{ row_line 1 "10:00" "25:00" Warm-up "Red     Solid      White   Solid     "
  row_line 2 "25:00" "40:00" Intervals "$plain"; } >"$work/want.txt"
cmp -s "$work/pasted.txt" "$work/want.txt" || fail "the paste gave: $(cat -A "$work/pasted.txt")"
# The dial shows the red wedge.
import -window "$main" "$work/main.png" || fail "no picture of the main window"
red=$(convert "$work/main.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -format '%[fx:mean]' info:)
awk -v r="$red" 'BEGIN { exit !(r > 0.005) }' || fail "no red wedge on the dial ($red of the window)"
kill "$clip_pid" 2>/dev/null

# File > Import Calendar: a file, then the day dialog; Enter takes the first
# day with events and, on this 60-minute dial, the hour of its first event.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//e2e//EN \
  BEGIN:VEVENT UID:a SUMMARY:Stand-up DTSTART:20270104T090000 DTEND:20270104T092000 END:VEVENT \
  BEGIN:VEVENT UID:b SUMMARY:Review DTSTART:20270104T093000 DTEND:20270104T101500 END:VEVENT \
  BEGIN:VEVENT UID:c SUMMARY:Holiday "DTSTART;VALUE=DATE:20270104" END:VEVENT END:VCALENDAR >"$work/day.ics"
choose_from_menu "$table" '^Import Calendar$' alt+f c || fail "no Import Calendar file dialog"
enter_file_name '^Import Calendar$' "$work/day.ics" || fail "could not name the calendar"
wait_for 100 visible '^Calendar Day$' || fail "no Calendar Day dialog"
sleep 0.5
import -window root "$outdir/e2e-calendar-dialog.png"
dialog=$(visible '^Calendar Day$' | head -n1)
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key --clearmodifiers Return
# One all-day event was skipped: the program says so.
# (the main window's caption marks the imported rows as unsaved: "Sektorix*")
wait_for 100 visible '^Sektorix\*?$' || fail "no main window"
wait_for 50 bash -c "xdotool search --onlyvisible --name '^Sektorix\*?$' | wc -l | grep -qv '^1$'" ||
  fail "no message about the all-day event"
xdotool key --clearmodifiers Return
sleep 0.5
export_rows "$work/day.txt"
{ row_line 1 "00:00" "20:00" Stand-up "$plain"
  row_line 2 "30:00" "00:00" Review "$plain"; } >"$work/want.txt"
cmp -s "$work/day.txt" "$work/want.txt" || fail "the calendar gave: $(cat -A "$work/day.txt")"

running || fail "the program ended: $(cat "$work/app.log")"
echo "PASS: spreadsheet rows pasted with Ctrl+V and a calendar day imported through its dialog"
