# Shared steps of the end-to-end tests: a private X server, waiting with a
# bound, and closing the program from its File menu. Source it after setting
# $work to a fresh temporary folder.
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# On failure, what was on the screen and what the program said.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      echo "  window $w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xdotool getwindowgeometry "$w" 2>/dev/null |
        awk '/Position|Geometry/ {printf "%s ", $2}')" >&2
    done
  fi
  [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1; shift
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The server picks a free display itself and tells us its number.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  wait_for 50 xdpyinfo || fail "display $DISPLAY does not answer"
  export XDG_CONFIG_HOME="$work/config"
  export QT_QPA_PLATFORM=xcb
}

# start_program ARGS...: the program in the background, its output kept.
start_program() {
  "$sektorix" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}

visible() { xdotool search --onlyvisible --name "$1"; }

# openbox on the private X server, for the tests that check what a window
# manager does with the program's windows (stacking, closing).
wm_pid=""
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 100 wmctrl -m || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Window ids from the bottom of the window manager's stacking order to the top.
stacking_order() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g' | tr ' ' '\n' | while read -r id; do
    printf '%d\n' "$id"
  done
}

# The program without its splash, in its own X server (under openbox with
# --window-manager), once the main window and the table window are both on
# screen.
start_with_both_windows() {
  start_xvfb
  [ "${1:-}" = --window-manager ] && start_window_manager
  start_program --no-splash
  wait_for 200 visible '^Sektorix$' || fail "no main window: $(cat "$work/app.log")"
  wait_for 100 visible '^SektorixTable$' || fail "no table window"
}
running() { kill -0 "$app_pid" 2>/dev/null; }

# type_row START STOP EVENT: one table row typed into the focused cell
# editor, as a user does: Tab from cell to cell, Enter to the next row.
type_row() {
  xdotool type --delay 40 "$1"
  xdotool key Tab
  xdotool type --delay 40 "$2"
  xdotool key Tab
  xdotool type --delay 40 "$3"
  xdotool key Return
}

# choose_from_menu WINDOW TITLE KEY...: the keys (a menu's Alt key, then an
# item's letter) sent to WINDOW until a window named TITLE shows. Keys sent
# before the focus arrives are lost on a busy machine: try again.
choose_from_menu() {
  local window=$1 title=$2
  shift 2
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$window" 2>/dev/null
    local key
    for key in "$@"; do
      xdotool key --clearmodifiers "$key"
      sleep 0.4
    done
    wait_for 50 visible "$title" && return 0
  done
  return 1
}

# Waits for the file dialog whose title matches TITLE, types NAME over its
# file name and presses Enter. Without a window manager nothing activates a
# window: the dialog then only gets the focus.
enter_file_name() {
  local title=$1 name=$2 dialog
  wait_for 100 visible "$title" || return 1
  dialog=$(visible "$title" | head -n1)
  xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog" 2>/dev/null
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$name"
  xdotool key Return
}

# File > Exit, by keyboard, with the focus on the main window. Without a
# window manager the first keys can arrive before the focus does: try again.
exit_from_file_menu() {
  local main
  main=$(visible '^Sektorix$' | head -n1)
  for attempt in 1 2 3; do
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --clearmodifiers x
    wait_for 50 bash -c "! kill -0 $app_pid" && break
  done
  running && fail "the program did not exit after File > Exit"
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"
}
