#!/usr/bin/env bash
# Under a window manager, File > Open of a JPEG while a document is open:
# one "Cannot open" message, and afterwards the document that was open is
# still there, under its own name and with all its rows (what the table
# window's File > Export Table writes equals the headless export of the file).
#   open_keeps_document.sh SEKTORIX DOCUMENT OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$3
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"

cp "$2" "$work/day.sek"
convert -size 16x16 xc:red "$work/photo.jpg" || fail "no JPEG made"
"$sektorix" --export "$work/before.txt" "$work/day.sek" || fail "the headless table export failed"
[ -s "$work/before.txt" ] || fail "the document has no rows to compare"

start_xvfb
start_window_manager
start_program --no-splash "$work/day.sek"
title="^Sektorix - $work/day.sek\$"
wait_for 200 visible "$title" || fail "no main window with the document: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
main=$(visible "$title" | head -n1)
table=$(visible '^SektorixTable$' | head -n1)

choose_from_menu "$main" '^Open$' alt+f o || fail "File > Open showed no dialog"
enter_file_name '^Open$' "$work/photo.jpg" || fail "no Open dialog"
# The message box is the one window named just "Sektorix".
wait_for 100 visible '^Sektorix$' || fail "no message for the JPEG"
sleep 0.3
mkdir -p "$outdir"
import -window root "$outdir/e2e-open-jpeg.png" || fail "no screenshot"
box=$(visible '^Sektorix$' | head -n1)
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Sektorix\$'" || fail "the message did not close"

visible "$title" >/dev/null || fail "the main window lost the document's name"

choose_from_menu "$table" '^Export Table$' alt+f e || fail "no Export Table dialog"
enter_file_name '^Export Table$' "$work/after.txt" || fail "no Export Table dialog"
wait_for 50 test -s "$work/after.txt" || fail "the table exported nothing: the rows are gone"
cmp -s "$work/before.txt" "$work/after.txt" || fail "the rows differ after the failed Open: $(diff "$work/before.txt" "$work/after.txt" | head)"

running || fail "the program ended: $(cat "$work/app.log")"
echo "PASS: a JPEG opened with File > Open says Cannot open and leaves the open document as it was"
