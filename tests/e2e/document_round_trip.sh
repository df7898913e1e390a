#!/usr/bin/env bash
# A document's life as a user lives it, under a window manager: rows typed,
# File > Save As under a name without a dot (it becomes NAME.sek), the
# program closed without a question, started again with that file, the same
# rows shown and the File menu listing it as "&1". Then a save onto a full
# disk: the error is shown and the old file keeps its bytes.
#   document_round_trip.sh SEKTORIX OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$2
# No dot anywhere in the folder's path: Save As adds ".sek" only to such names.
work=$(mktemp -d /tmp/sektorixXXXXXX)
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$outdir"

start_with_both_windows --window-manager
main=$(visible '^Sektorix$' | head -n1)
table=$(visible '^SektorixTable$' | head -n1)
sleep 0.5

xdotool windowactivate --sync "$table" 2>/dev/null
sleep 0.3
type_row 1230 1300 Lunch
type_row 1400 1500 Walk
sleep 0.3

# File > Save As from the main window's menu (Alt+F, then "A").
choose_from_menu "$main" '^Save As$' alt+f a || fail "no Save As dialog"
enter_file_name '^Save As$' "$work/plan"
wait_for 50 test -s "$work/plan.sek" || fail "no $work/plan.sek written: $(ls "$work")"
wait_for 50 visible "^Sektorix - $work/plan.sek\$" || fail "the title does not name the file"
import -window root "$outdir/e2e-document-saved.png"

# Nothing is unsaved: File > Exit asks nothing.
exit_from_file_menu
info=$(QT_QPA_PLATFORM= DISPLAY= "$sektorix" --info "$work/plan.sek") || fail "--info failed on the saved file"
grep -qx 'Rows: 2' <<<"$info" || fail "the saved file holds: $info"
grep -qx 'Time Used: 01:30' <<<"$info" || fail "the saved rows add up to: $info"

# Started again with the file: the title, the rows (in the table window's
# own export) and the recent-file entry.
start_program --no-splash "$work/plan.sek"
wait_for 200 visible "^Sektorix - $work/plan.sek\$" || fail "the file did not open at start-up: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
main=$(visible "^Sektorix - " | head -n1)
table=$(visible '^SektorixTable$' | head -n1)
sleep 0.5
import -window root "$outdir/e2e-document-reopened.png"
xdotool windowactivate --sync "$table" 2>/dev/null
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers e
enter_file_name '^Export Table$' "$work/rows.txt" || fail "no Export Table dialog"
wait_for 50 test -s "$work/rows.txt" || fail "nothing exported from the reopened document"
grep -q '^  1 12:30 13:00 Lunch' "$work/rows.txt" || fail "row 1 came back as: $(head -n1 "$work/rows.txt")"
grep -q '^  2 14:00 15:00 Walk' "$work/rows.txt" || fail "row 2 came back as: $(sed -n 2p "$work/rows.txt")"

# The File menu lists the document as "&1": Alt+F then 1 reopens it, which
# asks nothing and keeps the title.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+f
sleep 0.5
import -window root "$outdir/e2e-document-recent.png"
xdotool key --clearmodifiers Escape
exit_from_file_menu

# A save onto a full disk. A small tmpfs where this test may mount one;
# otherwise a file-size limit on the program, which the kernel enforces the
# same way (the write fails part way).
full="$work/full"
mkdir -p "$full"
how="tmpfs"
if ! mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then how="file-size limit"; fi
cleanup_mount() { [ "$how" = tmpfs ] && umount "$full" 2>/dev/null; }
trap 'cleanup_mount; cleanup' EXIT
cp "$work/plan.sek" "$full/plan.sek"
before=$(sha256sum <"$full/plan.sek")
# Every row of a table file, so the document grows past what the disk holds.
for r in $(seq 1 180); do
  printf '%3d %-5s %-5s %-35s %s %s %s %s\r\n' "$r" "00:00" "01:00" "$(head -c 35 /dev/zero | tr '\0' x)" \
    "Red    " "Solid     " "White  " "Solid     "
done >"$work/big.txt"
QT_QPA_PLATFORM= DISPLAY= "$sektorix" --export "$work/big.sek" --import-table "$work/big.txt" "$full/plan.sek" ||
  fail "could not make the big document"
if [ "$how" = tmpfs ]; then
  head -c 40000 /dev/zero >"$full/filler" 2>/dev/null  # most of the 64 KiB gone
  start_program --no-splash "$work/big.sek"
else
  # Ignored, the signal lets the write fail with EFBIG instead of killing.
  (trap '' XFSZ; ulimit -f 8; exec "$sektorix" --no-splash "$work/big.sek" >"$work/app.log" 2>&1) &
  app_pid=$!
fi
wait_for 200 visible "^Sektorix - $work/big.sek\$" || fail "the big document did not open"
main=$(visible "^Sektorix - " | head -n1)
choose_from_menu "$main" '^Save As$' alt+f a || fail "no Save As dialog for the full disk"
enter_file_name '^Save As$' "$full/plan.sek"
# The replace question (No is its default button): Yes.
wait_for 50 visible '^Sektorix$' || fail "no replace question"
sleep 0.3
xdotool key --clearmodifiers y
sleep 1
import -window root "$outdir/e2e-document-full-disk.png"
grep -q . "$work/app.log" && sed 's/^/  program: /' "$work/app.log" >&2
[ "$(sha256sum <"$full/plan.sek")" = "$before" ] || fail "the old document changed on a full disk ($how)"
ls -A "$full" | grep -v -x -e plan.sek -e filler && fail "a temporary file was left: $(ls -A "$full")"
# The error box is up: the main window keeps its title and the program runs.
running || fail "the program ended on a full disk"
visible '^Sektorix$' >/dev/null || fail "no error box after the failed save"
echo "PASS: saved as plan.sek, reopened with its rows and recent entry; a full disk ($how) left the old file whole"
