#!/usr/bin/env bash
# Undo and Redo in the real program under a window manager: three rows typed
# into the table (each committed cell one step), Ctrl+Z six times in the
# table window leaves the first row and one wedge on the dial, Ctrl+Y three
# times brings the second row back. Then a line drawn on the page and deleted
# from its popup menu, a cell typed in and erased with Del (which no longer
# reaches the page), and Ctrl+Z in the main window brings the line back.
# Screenshots go to OUTPUT_DIR.
#   undo_steps.sh SEKTORIX OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$2
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/page_lib.sh"
mkdir -p "$outdir"

shot_prefix=e2e-undo
# How light the dial is (0 black to 1 white): the square the 4-inch clock
# lies in at the middle of the Letter page.
dial_lightness() {
  import -window root "$work/dial.png" || fail "no screenshot"
  convert "$work/dial.png" -crop "300x300+$((px + 258))+$((py + 378))" -colorspace Gray -format "%[fx:mean]" info:
}
# The rows File > Export Table writes, as "start stop event" lines.
exported_rows() {
  local file="$work/rows$1.txt"
  xdotool windowactivate --sync "$table" 2>/dev/null
  sleep 0.3
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers e
  enter_file_name '^Export Table$' "$file" || fail "no Export Table dialog"
  wait_for 50 test -s "$file" || fail "nothing exported"
  awk '{print $2, $3, $4}' "$file" | tr -d '\r'
}
keys_to() {  # WINDOW KEY COUNT
  xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.3
  for ((k = 0; k < $3; k++)); do
    xdotool key --clearmodifiers "$2"
    sleep 0.3
  done
}

start_with_both_windows --window-manager
place_windows
empty=$(dial_lightness)

# 1. Three rows, from the Start cell of row 1 where the cell editor starts.
xdotool windowactivate --sync "$table" 2>/dev/null
sleep 0.3
type_row 0500 1500 One
type_row 2000 3000 Two
type_row 4000 5000 Three
sleep 0.5
shot 1-three-rows
three=$(dial_lightness)

# 2. Six steps back: rows 3 and 2 go, cell by cell.
keys_to "$table" ctrl+z 6
shot 2-undone
one=$(dial_lightness)
rows=$(exported_rows 1)
[ "$rows" = "05:00 15:00 One" ] || fail "after six undos the table holds [$rows]"

# 3. Three steps again: row 2 is back.
keys_to "$table" ctrl+y 3
shot 3-redone
two=$(dial_lightness)
rows=$(exported_rows 2)
[ "$rows" = "05:00 15:00 One
20:00 30:00 Two" ] || fail "after three redos the table holds [$rows]"
awk -v e="$empty" -v a="$one" -v b="$two" -v c="$three" 'BEGIN { exit !(e > a && a > b && b > c) }' ||
  fail "the dial does not follow: lightness empty $empty, one row $one, two $two, three $three"

# 4. A line on the page, deleted from its popup menu.
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.3
tool 91
press_drag 60 60 260 160
line_lightness() {
  import -window root "$work/line.png" || fail "no screenshot"
  convert "$work/line.png" -crop "9x9+$((px + 156))+$((py + 106))" -colorspace Gray -format "%[fx:mean]" info:
}
drawn=$(line_lightness)
xdotool mousemove $(at 160 110) click 3
sleep 0.6
shot 4-line-popup
xdotool key --clearmodifiers Down Return
sleep 0.5
gone=$(line_lightness)
awk -v a="$drawn" -v b="$gone" 'BEGIN { exit !(a < 1 && b == 1) }' ||
  fail "the line was not drawn and deleted: lightness $drawn, then $gone"

# 5. Typing in a cell and erasing it with Del: the page's deleted line stays
# where Undo can reach it.
xdotool windowactivate --sync "$table" 2>/dev/null
sleep 0.3
xdotool type --delay 40 "x"
xdotool key Home Delete
sleep 0.3

# 6. Ctrl+Z in the main window: the line is back.
keys_to "$main" ctrl+z 1
shot 5-line-back
back=$(line_lightness)
awk -v a="$back" 'BEGIN { exit !(a < 1) }' || fail "Ctrl+Z did not bring the line back"

running || fail "the program ended: $(cat "$work/app.log")"
echo "PASS: six undos left one row, three redos two, and Ctrl+Z brought the deleted line back"
