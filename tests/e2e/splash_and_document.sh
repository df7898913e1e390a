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

# The splash: the only visible window of 333 x 179 before the others.
splash_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')" = "333x179" ] && return 0
  done
  return 1
}
wait_for 100 splash_shown || fail "no splash window: $(cat "$work/app.log")"
visible '^Sektorix$' >/dev/null && fail "the main window came before the splash was done"

# The message box has the program's caption; the main window is not shown yet.
wait_for 150 visible '^Sektorix$' || fail "no message after the splash"
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed_ms" -ge 3000 ] || fail "the splash went after $elapsed_ms ms"
# The window system may report the splash's hiding a moment late.
splash_gone() { ! splash_shown; }
wait_for 20 splash_gone || fail "the splash is still up after $elapsed_ms ms"
count=$(visible '^Sektorix$' | wc -l)
[ "$count" -eq 1 ] || fail "$count windows named Sektorix, not just the message box"
box=$(visible '^Sektorix$')
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for 50 bash -c "[ \"\$(xdotool search --onlyvisible --name '^Sektorix$' | grep -vx $box | wc -l)\" -ge 1 ]" ||
  fail "no main window after the message"
visible '^Sektorix - ' >/dev/null && fail "the missing document gave the window a name"

exit_from_file_menu
echo "PASS: splash for $elapsed_ms ms, one Cannot open message, untitled main window"
