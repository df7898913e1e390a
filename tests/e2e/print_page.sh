#!/usr/bin/env bash
# File > Print in the real program under a window manager, through the real
# print dialog to a PDF file, gives the page that --export page.pdf writes.
#   print_page.sh SEKTORIX DOCUMENT
set -uo pipefail
sektorix=$1
document=$2
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
command -v pdftoppm >/dev/null || { echo "SKIP: pdftoppm is not installed"; exit 0; }

# The print dialog offers $HOME/print.pdf when printing to a file.
export HOME=$work
start_xvfb
start_window_manager
cp "$document" "$work/day.sek"
start_program --no-splash "$work/day.sek"
wait_for 200 visible 'day.sek' || fail "no main window: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
main=$(visible 'day.sek' | head -n1)

choose_from_menu "$main" '^Print$' ctrl+p || fail "the print dialog did not open"
dialog=$(visible '^Print$' | head -n1)
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for 100 test -s "$work/print.pdf" || fail "nothing printed to $work/print.pdf"
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Print$'" || fail "the print dialog stayed open"

"$sektorix" --export "$work/page.pdf" "$work/day.sek" 2>"$work/export.err" || fail "--export page.pdf: $(cat "$work/export.err")"
pdftoppm -r 20 -png -singlefile "$work/print.pdf" "$work/printed" || fail "pdftoppm cannot read the printout"
pdftoppm -r 20 -png -singlefile "$work/page.pdf" "$work/exported" || fail "pdftoppm cannot read the export"
[ "$(identify -format '%wx%h' "$work/printed.png")" = "$(identify -format '%wx%h' "$work/exported.png")" ] ||
  fail "the printed page is $(identify -format '%wx%h' "$work/printed.png"), the exported one $(identify -format '%wx%h' "$work/exported.png")"
# The same page, hatches included: both lay them from the clock at 1/12 inch.
differing=$(compare -metric AE -fuzz 15% "$work/printed.png" "$work/exported.png" null: 2>&1)
total=$(identify -format '%[fx:w*h]' "$work/printed.png")
[ "$differing" -lt $((total * 3 / 100)) ] || fail "$differing of $total pixels differ between the printout and --export"
echo "PASS: the printed page is the exported page ($differing of $total pixels differ)"
