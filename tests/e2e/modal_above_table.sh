#!/usr/bin/env bash
# Under a window manager the table window stays above the main window, and a
# modal dialog opened from the main window comes up above the table window
# (not hidden behind it, blocking the main window without a word); so does
# the help window.
#   modal_above_table.sh SEKTORIX
set -uo pipefail
sektorix=$1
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

choose_from_menu "$main" '^Sektorix Help$' alt+h c || fail "Help > Contents did not open the help window"
help=$(visible '^Sektorix Help$' | head -n1)
wait_for 50 above "$help" "$table" || fail "the help window opened behind the table window: $(stacking_order)"
wmctrl -F -c 'Sektorix Help'
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Sektorix Help$'" || fail "the help window did not close"

exit_from_file_menu
echo "PASS: table window above the main window, Format Page and help above the table window"
