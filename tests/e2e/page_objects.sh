#!/usr/bin/env bash
# Works on the page of the real program as a user would, under a window
# manager: makes a label with the label tool and types into it, draws a line
# with the line tool, selects both with a band and moves them, resizes the
# label through a corner handle, zooms to 200 % and back, saves the document
# with File > Save As, and opens it again from the command line. Checks the
# objects in the saved file; the file saved again after reopening must be the
# same bytes. Screenshots of each step go to OUTPUT_DIR.
#   page_objects.sh SEKTORIX DUMP_OBJECTS OUTPUT_DIR
set -uo pipefail
sektorix=$1
dump=$2
outdir=$3
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
shot_prefix=e2e-page
source "$(dirname "$0")/page_lib.sh"
mkdir -p "$outdir"

start_with_both_windows --window-manager
place_windows
shot 0-start

# 1. A label: the label tool, a band on the page, then typing.
tool 41
press_drag 100 60 300 110
xdotool type --delay 40 "Hello page"
sleep 0.3
shot 1-label

# 2. A line with the line tool.
tool 91
press_drag 150 200 350 300
shot 2-line

# 3. A band around both, then both moved by (40, 30) from a press on the line.
press_drag 80 40 420 330 3a-band
press_drag 250 250 290 280 3b-moving
shot 3c-moved

# 4. The label alone (a click on the page first drops the multi-selection),
# then its bottom-right handle dragged by (50, 20).
click_at 600 600
click_at 200 110
shot 4a-handles
# The label is now at (140, 90), 200 x 50: pnlSE's top-left at (337, 137).
press_drag 339 139 389 159 4b-resizing
shot 4c-resized

# 5. 200 % and back.
menu z 2
shot 5a-zoom200
menu z 1
shot 5b-zoom100

# 6. Saved, and checked in the file.
saved="$work/page.sek"
save_as "$saved"
objects=$("$dump" "$saved") || fail "the saved file does not decode"
echo "$objects" >"$outdir/e2e-page-objects.txt"
expected="zoom 1
label 140 90 252 72 0 1 7 Hello page
line 186 226 208 108 0 1 4 4 204 104"
[ "$objects" = "$expected" ] || fail "saved objects
$objects
expected
$expected"
exit_from_file_menu

# 7. Opened again from the command line: the objects where they were, and
# the same bytes when saved again.
start_program --no-splash "$saved"
wait_for 200 visible "^Sektorix - $saved\$" || fail "the document did not open: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
place_windows
shot 6-reopened
again="$work/again.sek"
save_as "$again"
cmp -s "$saved" "$again" || fail "the reopened document was saved with other bytes"
exit_from_file_menu
echo "PASS: label and line made, moved, resized, zoomed, saved and reopened"
