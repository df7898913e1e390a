#!/usr/bin/env bash
# A whole session from the keyboard alone, under a window manager: no mouse
# event at all. Three rows typed; the colour dialog for row 2 (Ctrl+K) given
# the Cross hatch; a row block (Shift+Down) copied; the main window (F6), a
# label from the Insert menu with typed text, Escape back to the page and a
# 10-pixel nudge (Shift+Right); back to the table (F6), Ctrl+S and a typed
# name in Save As; File > Exit. The saved document holds the rows, the
# hatch and the label where the nudge left it.
#   keyboard_only.sh SEKTORIX DUMP_OBJECTS OUTPUT_DIR
set -uo pipefail
sektorix=$1
dump_objects=$2
outdir=$3
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$outdir"
shot() { import -window root "$outdir/e2e-keyboard-$1.png" || fail "no screenshot $1"; }
# KEY... to the focused window, a pause after each.
keys() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}

start_with_both_windows --window-manager
main=$(visible '^Sektorix$' | head -n1)
table=$(visible '^SektorixTable$' | head -n1)
# A main window wider than the page: the page's whole width is in view.
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
xdotool windowsize --sync "$main" 1000 800
xdotool windowmove "$table" 820 560
sleep 0.5

# 1. Three rows from the Start cell of row 1, where the cell editor starts.
xdotool windowactivate --sync "$table" 2>/dev/null
sleep 0.3
type_row 0100 0200 One
type_row 0300 0500 Two
type_row 0600 0800 Three

# 2. Row 2's colour dialog: Tab to the pattern, three down to Cross, Enter.
keys Up Up ctrl+k
wait_for 50 visible '^Row 2' || fail "no colour dialog for row 2"
shot 1-colour-dialog
keys Tab Tab Down Down Down Return
wait_for 50 bash -c "! xdotool search --onlyvisible --name '^Row 2' >/dev/null" || fail "the colour dialog stayed"

# 3. A block of rows 2 and 3, copied.
keys shift+Down ctrl+c
copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
[ "$(printf '%s\n' "$copied" | grep -c .)" -eq 2 ] && printf '%s' "$copied" | grep -q Two &&
  printf '%s' "$copied" | grep -q Three || fail "the clipboard holds [$copied], not rows 2 and 3"

# 4. The main window; Insert > Label, its text, Escape, Shift+Right.
keys F6
wait_for 50 bash -c "[ \"\$(xdotool getactivewindow)\" = $main ]" || fail "F6 did not bring the main window"
keys alt+i l
xdotool type --delay 40 "Lunch"
keys Escape shift+Right
shot 2-label-nudged

# 5. Back to the table and Ctrl+S: Save As for the untitled document.
keys F6
wait_for 50 bash -c "[ \"\$(xdotool getactivewindow)\" = $table ]" || fail "F6 did not bring the table window"
keys ctrl+s
enter_file_name '^Save As$' "$work/plan.sek" || fail "no Save As dialog"
wait_for 50 test -s "$work/plan.sek" || fail "nothing saved"
exit_from_file_menu

# 6. What the file holds.
info=$("$sektorix" --info "$work/plan.sek") || fail "--info failed"
grep -qx "Rows: 3" <<<"$info" && grep -qx "Labels: 1" <<<"$info" && grep -qx "Time Used: 05:00" <<<"$info" ||
  fail "--info says [$info]"
"$sektorix" --export "$work/rows.txt" "$work/plan.sek" || fail "the rows could not be read back"
rows=$(awk '{print $1, $2, $3, $4, $6}' "$work/rows.txt" | tr -d '\r')
[ "$rows" = "1 01:00 02:00 One Solid
2 03:00 05:00 Two Cross
3 06:00 08:00 Three Solid" ] || fail "the rows are [$rows]"
# A label made from the menu is 50 pixels wide in the middle of the page's
# 816 visible columns, at (816 - 50) / 2 = 383; the nudge adds 10.
label=$("$dump_objects" "$work/plan.sek" | grep '^label') || fail "no label in the file"
read -r _ left top _ _ _ _ _ text <<<"$label"
[ "$left" -eq 393 ] && [ "$top" -gt 100 ] && [ "$top" -lt 700 ] && [ "$text" = Lunch ] ||
  fail "the label is [$label]"
echo "PASS: rows, the Cross hatch and the nudged label were saved from the keyboard alone"
