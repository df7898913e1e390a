# Shared steps of the end-to-end tests that work on the page with the mouse:
# the windows placed, the page found on the screen, presses and drags in
# page-window coordinates, the tool buttons and menu keys. Source it after
# e2e_lib.sh, with $outdir set for the screenshots that shot() takes under
# the name $shot_prefix-NAME.png.

shot() { import -window root "$outdir/$shot_prefix-$1.png" || fail "no screenshot $1"; }

# The main window at the top left, the table window out of the page's way;
# sets px, py: the page's top-left corner on the screen.
place_windows() {
  main=$(visible '^Sektorix' | head -n1)
  table=$(visible '^SektorixTable$' | head -n1)
  # The program may come up maximised; a set size then does not take.
  wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
  xdotool windowsize "$main" 1000 800
  sleep 0.5
  xdotool windowmove --sync "$main" 0 0
  xdotool windowmove "$table" 820 560
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null
  sleep 0.3
  # The page is the first white below the menu bar and right of the ruler.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root "$work/top.png"
  local row
  row=$(convert "$work/top.png" -crop "1x300+$((X + 60))+$Y" txt:- | awk 'NR > 1 && /#FFFFFF/ {print NR - 2; exit}')
  [ -n "$row" ] || fail "no page on the screen"
  py=$((Y + row))
  local column
  column=$(convert "$work/top.png" -crop "100x1+$X+$((py + 40))" txt:- | awk 'NR > 1 && /#FFFFFF/ {print NR - 2; exit}')
  [ -n "$column" ] || fail "no page on the screen"
  px=$((X + column))
}
# Page-window coordinates to the screen.
at() { echo $((px + $1)) $((py + $2)); }
click_at() {
  xdotool mousemove $(at "$1" "$2") click 1
  sleep 0.3
}
# A press at (x0, y0), five moves to (x1, y1) and the release there; a
# screenshot NAME while the button is still down when a fifth argument names one.
press_drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4
  xdotool mousemove $(at "$x0" "$y0") mousedown 1
  for i in 1 2 3 4 5; do
    xdotool mousemove $(at $((x0 + (x1 - x0) * i / 5)) $((y0 + (y1 - y0) * i / 5)))
    sleep 0.05
  done
  [ -n "${5:-}" ] && shot "$5"
  xdotool mouseup 1
  sleep 0.3
}
# The tool buttons on the top panel, above the 25-pixel ruler strip.
tool() { xdotool mousemove $((px - 25 + $1 + 13)) $((py - 65 + 5 + 13)) click 1; sleep 0.3; }
menu() {  # alt+LETTER, then the item's key
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.5
  xdotool key --clearmodifiers "$2"
  sleep 0.6
}
save_as() {
  menu f a
  enter_file_name '^Save As$' "$1" || fail "no Save As dialog"
  wait_for 100 visible "^Sektorix - $1\$" || fail "the title does not name $1"
}
