#!/usr/bin/env bash
# Every drag on the page with real pointer events under a window manager,
# each checked in the document saved after it: a band selecting a label, the
# label moved, resized through each of its eight handles, a picture resized
# through its four, both ends of a line dragged, and a line drawn with the
# line tool. Then a label in text-editing mode saved from the File menu and
# with Save As keeps its mode. Screenshots of each step go to OUTPUT_DIR.
#   page_drags.sh SEKTORIX MAKE_PAGE_FIXTURE DUMP_OBJECTS OUTPUT_DIR
set -uo pipefail
sektorix=$1
fixture=$2
dump=$3
outdir=$4
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"
shot_prefix=e2e-drags
source "$(dirname "$0")/page_lib.sh"
mkdir -p "$outdir"

doc="$work/drags.sek"
"$fixture" "$doc" || fail "no fixture document"

# Ctrl+S, then each expected object line must be in the saved file.
step=""
saved_holds() {
  : >"$doc"  # emptied, not removed: Save asks for a name when the file has gone
  xdotool key --clearmodifiers ctrl+s
  wait_for 50 test -s "$doc" || fail "$step: Ctrl+S wrote no file"
  local objects expected
  objects=$("$dump" "$doc") || fail "$step: the saved file does not decode"
  for expected in "$@"; do
    grep -qxF "$expected" <<<"$objects" || fail "$step: the saved file holds
$objects
and not
$expected"
  done
}
# A drag that starts inside a handle of the object whose box is L T W H:
# press_handle NAME L T W H DX DY presses the handle's centre pixel (two in
# from its top-left corner) and drags by (DX, DY).
half() { local r=$(($1 / 2)); (($1 % 2 && r % 2)) && r=$((r + 1)); echo $r; }  # Round(x / 2), ties to even
press_handle() {
  local name=$1 l=$2 t=$3 w=$4 h=$5 dx=$6 dy=$7 x y
  case $name in
    NW) x=$l y=$t ;;
    N) x=$((l + $(half "$w"))) y=$t ;;
    NE) x=$((l + w - 1)) y=$t ;;
    E) x=$((l + w - 1)) y=$((t + $(half "$h"))) ;;
    SE) x=$((l + w - 1)) y=$((t + h - 1)) ;;
    S) x=$((l + $(half "$w"))) y=$((t + h - 1)) ;;
    SW) x=$l y=$((t + h - 1)) ;;
    W) x=$l y=$((t + $(half "$h"))) ;;
  esac
  press_drag "$x" "$y" $((x + dx)) $((y + dy)) "${8:-}"
}

start_xvfb
start_window_manager
start_program --no-splash "$doc"
wait_for 200 visible "^Sektorix - $doc\$" || fail "the document did not open: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
place_windows
shot 0-start

step="band"
press_drag 80 40 320 130 1a-band
saved_holds "label 100 60 200 50 1 1 7 Drag me" "picture 450 60 100 80 0 1"

step="move"
press_drag 200 85 240 115 1b-moving
saved_holds "label 140 90 200 50 0 1 7 Drag me"

# Each handle outward by 10 pixels; a grab handle's edge follows the
# handle's own edge, two pixels beyond the box.
while read -r name l t w h dx dy expected; do
  step="label handle $name"
  press_handle "$name" "$l" "$t" "$w" "$h" "$dx" "$dy"
  saved_holds "label $expected 0 1 7 Drag me"
done <<'CASES'
NW 140 90 200 50 -10 -10 128 78 212 62
N 128 78 212 62 0 -10 128 66 212 74
NE 128 66 212 74 10 -10 128 54 224 86
E 128 54 224 86 10 0 128 54 236 86
SE 128 54 236 86 10 10 128 54 248 98
S 128 54 248 98 0 10 128 54 248 110
SW 128 54 248 110 -10 10 116 54 260 122
W 116 54 260 122 -10 0 104 54 272 122
CASES
shot 2-label-resized

# A picture keeps its aspect ratio: the other side follows.
click_at 500 100
while read -r name l t w h dx dy expected; do
  step="picture handle $name"
  press_handle "$name" "$l" "$t" "$w" "$h" "$dx" "$dy"
  saved_holds "picture $expected 0 1"
done <<'CASES'
E 450 60 100 80 20 0 450 60 122 98
S 450 60 122 98 0 10 450 60 137 110
N 450 60 137 110 0 -10 450 48 152 122
W 450 48 152 122 -10 0 438 48 164 132
CASES
shot 3-picture-resized

# The line's ends: a click on its stroke shows their handles; each is
# pressed on the end point itself and the line is refitted to the ends.
click_at 250 350
step="line end B"
press_drag 350 400 250 450 4a-line-end
saved_holds "line 146 296 108 158 0 1 4 4 104 154"
step="line end A"
press_drag 150 300 300 250
saved_holds "line 246 246 58 208 0 1 4 204 54 4"
shot 4b-line-ends

step="rubber line"
tool 91
press_drag 620 250 720 320 5-rubber-line
saved_holds "line 246 246 58 208 0 1 4 204 54 4" "line 616 246 108 78 0 1 4 4 104 74"

# Text-editing mode, saved from the menu and with Save As.
step="text editing saved from File > Save"
xdotool mousemove $(at 200 100) click --repeat 2 --delay 80 1
sleep 0.5
xdotool type --delay 40 "X"
: >"$doc"
menu f s
wait_for 50 test -s "$doc" || fail "$step: no file written"
grep -q ' -4 .*X' <<<"$("$dump" "$doc")" || fail "$step: $("$dump" "$doc")"
step="text editing saved with Save As"
save_as "$work/again.sek"
grep -q ' -4 .*X' <<<"$("$dump" "$work/again.sek")" || fail "$step: $("$dump" "$work/again.sek")"
shot 6-text-editing-saved

exit_from_file_menu
echo "PASS: band, move, eight label handles, four picture handles, both line ends and a rubber line, each saved"
