#!/usr/bin/env bash
# Under a window manager the table window stays above the main window, and a
# modal dialog opened from the main window comes up above the table window
# (not hidden behind it, blocking the main window without a word) and stays
# there through Alt+Tab and a click on the table window's frame; so does the
# help window, which opens beside the window that asked with its whole frame
# on screen.
#   modal_above_table.sh SEKTORIX OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=${2:-}
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"

start_with_both_windows --window-manager
main=$(visible '^Sektorix$' | head -n1)
table=$(visible '^SektorixTable$' | head -n1)

# Above: later in the stacking order.
above() {
  local order a b
  order=$(stacking_order)
  a=$(grep -n -x "$1" <<<"$order" | cut -d: -f1)
  b=$(grep -n -x "$2" <<<"$order" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

xdotool windowactivate --sync "$main" 2>/dev/null
wait_for 50 above "$table" "$main" || fail "the table window is not above the main window: $(stacking_order)"

choose_from_menu "$main" '^Format Page$' alt+o p || fail "Format Page did not open"
dialog=$(visible '^Format Page$' | head -n1)
wait_for 50 above "$dialog" "$table" || fail "Format Page opened behind the table window: $(stacking_order)"

# Esc closes it, the main window is usable again and closes from its menu.
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key --clearmodifiers Escape
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Format Page$'" || fail "Format Page did not close"

# Format Clock stays above the table window whatever the window manager is
# asked to raise.
choose_from_menu "$main" '^Format Clock$' alt+o c || fail "Format Clock did not open"
dialog=$(visible '^Format Clock$' | head -n1)
wait_for 50 above "$dialog" "$table" || fail "Format Clock opened behind the table window: $(stacking_order)"
xdotool key --clearmodifiers alt+Tab
sleep 0.8
above "$dialog" "$table" || fail "Alt+Tab put the table window above Format Clock: $(stacking_order)"
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove $((X + 60)) $((Y - 8)) click 1  # the table window's title bar
sleep 0.8
above "$dialog" "$table" || fail "a click on its frame put the table window above Format Clock: $(stacking_order)"
[ -n "$outdir" ] && import -window root "$outdir/e2e-modal-above-table.png"
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key --clearmodifiers Escape
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Format Clock$'" || fail "Format Clock did not close"

# Help from the colour dialog (named "Row 1"; a click on row 1's swatch, under the table's
# menu bar and inside the grid's 2-pixel frame): the help window's whole
# frame is on the screen, and it is above the table window.
eval "$(xdotool getwindowgeometry --shell "$table")"
menubar=$((HEIGHT - 278))
xdotool mousemove --window "$table" 371 $((menubar + 39)) click 1
wait_for 50 visible '^Row 1$' || fail "a click on the swatch opened no colour dialog"
colour=$(visible '^Row 1$' | head -n1)
xdotool windowactivate --sync "$colour" 2>/dev/null
xdotool key --clearmodifiers alt+h
wait_for 50 visible '^Sektorix Help$' || fail "the colour dialog's Help opened no help window"
help=$(visible '^Sektorix Help$' | head -n1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$help")"
read -r fl fr ft fb < <(xprop -id "$help" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
screen_w=$(xdpyinfo | awk '/dimensions/ {split($2, d, "x"); print d[1]}')
screen_h=$(xdpyinfo | awk '/dimensions/ {split($2, d, "x"); print d[2]}')
[ $((X - fl)) -ge 0 ] && [ $((Y - ft)) -ge 0 ] && [ $((X + WIDTH + fr)) -le "$screen_w" ] &&
  [ $((Y + HEIGHT + fb)) -le "$screen_h" ] ||
  fail "the help window's frame leaves the screen: client ${WIDTH}x${HEIGHT}+$X+$Y, frame $fl $fr $ft $fb"
above "$help" "$table" || fail "the help window opened behind the table window: $(stacking_order)"
[ -n "$outdir" ] && import -window root "$outdir/e2e-help-from-dialog.png"
wmctrl -F -c 'Sektorix Help'
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Sektorix Help$'" || fail "the help window did not close"
xdotool windowactivate --sync "$colour" 2>/dev/null
xdotool key --clearmodifiers Escape
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Row 1$'" || fail "the colour dialog did not close"

choose_from_menu "$main" '^Sektorix Help$' alt+h c || fail "Help > Contents did not open the help window"
help=$(visible '^Sektorix Help$' | head -n1)
wait_for 50 above "$help" "$table" || fail "the help window opened behind the table window: $(stacking_order)"
wmctrl -F -c 'Sektorix Help'
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Sektorix Help$'" || fail "the help window did not close"

exit_from_file_menu
echo "PASS: table window above the main window; Format Page, Format Clock (through Alt+Tab and a click on the table's frame) and help above the table window; help from a dialog wholly on screen"
