#!/usr/bin/env bash
# The headless table commands of the real program, with no display:
# sektorix [--import-table TABLE.txt] --export OUT.txt.
#   headless_table.sh SEKTORIX
set -uo pipefail
sektorix=$1
source "$(dirname "$0")/headless_lib.sh"

# A fresh document exports an empty file.
run 0 --export "$work/fresh.txt"
[ -f "$work/fresh.txt" ] || fail "no export file"
[ -s "$work/fresh.txt" ] && fail "a fresh table exported $(wc -c <"$work/fresh.txt") bytes"
[ -s "$work/err" ] && fail "success wrote to stderr: $(cat "$work/err")"

# Import then export: the rows come out sorted by number, 89 characters and
# CR LF each.
line() {  # line NUMBER START EVENT
  printf '%3d %-5s %-5s %-35s %s %s %s %s\r\n' "$1" "$2" "" "$3" "Red    " "BDiagonal " "White  " "Solid     "
}
{ line 42 "12:00" "forty-two"; line 7 " 5:00" "seven"; line 180 "59:00" "last"; } >"$work/table.txt"
run 0 --import-table "$work/table.txt" --export "$work/sorted.txt"
{ line 7 " 5:00" "seven"; line 42 "12:00" "forty-two"; line 180 "59:00" "last"; } >"$work/want.txt"
cmp -s "$work/sorted.txt" "$work/want.txt" || fail "import then export gave: $(cat -A "$work/sorted.txt")"

# An empty table file fails with the message box's text; the target stays.
: >"$work/empty.txt"
printf 'keep me' >"$work/target.txt"
run 1 --import-table "$work/empty.txt" --export "$work/target.txt"
grep -qF "Cannot open file $work/empty.txt" "$work/err" || fail "empty table file said: $(cat "$work/err")"
[ "$(cat "$work/target.txt")" = "keep me" ] || fail "a failed import touched the target"
run 1 --import-table "$work/missing.txt" --export "$work/target.txt"
grep -qF "Cannot open file $work/missing.txt" "$work/err" || fail "missing table file said: $(cat "$work/err")"

# Spreadsheet files by their ending; a bad line is named on a second line.
printf 'Start,Stop,Event\r\n5:00,10:00,"Warm-up, easy"\r\n' >"$work/day.csv"
run 0 --import-table "$work/day.csv" --export "$work/fromcsv.txt"
printf '%3d %-5s %-5s %-35s %s %s %s %s\r\n' 1 "05:00" "10:00" "Warm-up, easy" "Black  " "Solid     " "White  " "Solid     " >"$work/want.txt"
cmp -s "$work/fromcsv.txt" "$work/want.txt" || fail "csv import gave: $(cat -A "$work/fromcsv.txt")"
printf '5:00\t10:00\tok\n75:00\t80:00\tlate\n' >"$work/bad.tsv"
run 1 --import-table "$work/bad.tsv" --export "$work/target.txt"
grep -qxF "Line 2: '75:00' is not a time" "$work/err" || fail "bad tsv said: $(cat "$work/err")"

# What the document cannot hold becomes "?", and stderr says how many; the
# command still succeeds.
printf '5:00,10:00,Tea \xF0\x9F\x98\x80 \xE4\xB8\xAD\n' >"$work/wide.csv"
run 0 --import-table "$work/wide.csv" --export "$work/wide.txt"
grep -qxF "sektorix: $work/wide.csv: 2 characters became “?”: the document keeps Windows-1252 text" "$work/err" ||
  fail "the import of characters 1252 cannot hold said: $(cat "$work/err")"
grep -qF "Tea ? ?" "$work/wide.txt" || fail "the replaced characters came out as: $(cat -A "$work/wide.txt")"

# A calendar day on the 24-hour dial: a weekly event, one that crosses
# midnight and an all-day one; the zone is fixed so that the times are too.
mkdir -p "$XDG_CONFIG_HOME/Sektorix"
printf '[Software\\Sektorix\\User Preferences]\r\nMinSec=dword:00000000\r\n24Hour=dword:00000001\r\n' \
  >"$XDG_CONFIG_HOME/Sektorix/Sektorix.ini"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//e2e//EN \
  BEGIN:VEVENT UID:w SUMMARY:Stand-up DTSTART:20261207T090000Z DTEND:20261207T103000Z RRULE:FREQ=WEEKLY END:VEVENT \
  BEGIN:VEVENT UID:n SUMMARY:Night DTSTART:20270103T220000Z DTEND:20270104T020000Z END:VEVENT \
  BEGIN:VEVENT UID:h SUMMARY:Holiday "DTSTART;VALUE=DATE:20270104" END:VEVENT END:VCALENDAR >"$work/day.ics"
TZ=UTC run 0 --import-table "$work/day.ics" --day 2027-01-04 --export "$work/day.txt"
grep -qF "2027-01-04: 2 events, 1 all-day event skipped" "$work/out" || fail "the calendar import said: $(cat "$work/out")"
{
  printf '%3d %-5s %-5s %-35s %s\r\n' 1 "00:00" "02:00" "Night" "Black   Solid      White   Solid     "
  printf '%3d %-5s %-5s %-35s %s\r\n' 2 "09:00" "10:30" "Stand-up" "Black   Solid      White   Solid     "
} >"$work/want.txt"
cmp -s "$work/day.txt" "$work/want.txt" || fail "the calendar day gave: $(cat -A "$work/day.txt")"
TZ=UTC run 0 --import-table "$work/day.ics" --day 2027-01-04 --export "$work/day.png"
[ -s "$work/day.png" ] || fail "no picture of the day"
run 1 --import-table "$work/table.txt.ics" --export "$work/day.png"
grep -qF "Cannot open file $work/table.txt.ics" "$work/err" || fail "a missing calendar said: $(cat "$work/err")"
rm "$XDG_CONFIG_HOME/Sektorix/Sektorix.ini"

# A .csv export is for spreadsheets and imports back unchanged.
{ line 7 "05:00" "seven, with a comma"; line 42 "12:00" "forty-two"; } >"$work/plain.txt"
run 0 --import-table "$work/plain.txt" --export "$work/sheet.csv"
head -c 3 "$work/sheet.csv" | cmp -s - <(printf '\xEF\xBB\xBF') || fail "the .csv has no byte-order mark"
grep -qF 'Start,Stop,Event,Foreground,Foreground Pattern,Background,Background Pattern' "$work/sheet.csv" ||
  fail "the .csv has no header: $(cat "$work/sheet.csv")"
grep -qF '05:00,,"seven, with a comma",Red,BDiagonal,White,Solid' "$work/sheet.csv" ||
  fail "row 7 in the .csv: $(cat -A "$work/sheet.csv")"
run 0 --import-table "$work/sheet.csv" --export "$work/back.txt"
cmp -s "$work/back.txt" "$work/plain.txt" || fail "the .csv came back as: $(cat -A "$work/back.txt")"

# Any other ending of OUT is refused, naming the kinds there are.
run 1 --export "$work/page.gif"
grep -qF ".txt" "$work/err" || fail "the refusal names no kind: $(cat "$work/err")"
[ -e "$work/page.gif" ] && fail "a refused export wrote a file"

# --import-table alone, or a missing file name, is a usage error.
run 2 --import-table "$work/table.txt"
run 2 --export
echo "PASS: --import-table and --export without a display"
