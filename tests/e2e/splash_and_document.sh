#!/usr/bin/env bash
# Starts the real program with its splash and a document that does not
# exist: the splash comes first and stays three seconds, then one
# "Cannot open" message, then the main window with an untitled document.
#   splash_and_document.sh SEKTORIX
set -uo pipefail
sektorix=$1
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"

start_xvfb
missing="$work/no such folder/week.sek"
started=$(date +%s%N)
start_program "$missing"

size_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}'; }
# The splash: a visible window of 333 x 179. It has the program's name as
# its title, as every window without its own does.
splash_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [ "$(size_of "$w")" = "333x179" ] && return 0
  done
  return 1
}
splash_gone() { ! splash_shown; }
# The visible windows named Sektorix other than the splash.
others() {
  local w
  for w in $(visible '^Sektorix$'); do
    [ "$(size_of "$w")" = "333x179" ] || echo "$w"
  done
}
others_shown() { [ -n "$(others)" ]; }

wait_for 100 splash_shown || fail "no splash window"
others_shown && fail "another window came before the splash was done"

# Then the message box with the program's caption; the main window is not
# shown yet.
wait_for 150 others_shown || fail "no message after the splash"
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed_ms" -ge 3000 ] || fail "a window came after $elapsed_ms ms, with the splash still to show"
# The window system may report the splash's hiding a moment late.
wait_for 20 splash_gone || fail "the splash is still up after $elapsed_ms ms"
count=$(others | wc -l)
[ "$count" -eq 1 ] || fail "$count windows named Sektorix, not just the message box"
box=$(others)
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
main_shown() { [ -n "$(others | grep -vx "$box")" ]; }
wait_for 50 main_shown || fail "no main window after the message"
visible '^Sektorix - ' >/dev/null && fail "the missing document gave the window a name"

exit_from_file_menu
echo "PASS: splash for $elapsed_ms ms, one Cannot open message, untitled main window"
