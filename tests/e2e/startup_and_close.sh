#!/usr/bin/env bash
# Starts the real program in its own X server, finds its two windows, takes a
# screenshot, closes it from the File menu as a user would, and checks the
# page preferences it wrote on the way out.
#   startup_and_close.sh SEKTORIX READ_PREFERENCE OUTPUT_DIR
set -uo pipefail
sektorix=$1
read_preference=$2
outdir=$3

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 50 xdpyinfo || fail "display $DISPLAY does not answer"

export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
"$sektorix" --no-splash >"$work/app.log" 2>&1 &
app_pid=$!

visible() { xdotool search --onlyvisible --name "$1"; }
wait_for 200 visible '^Sektorix$' || fail "no main window: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
main=$(visible '^Sektorix$' | head -n1)
sleep 0.5  # let both windows paint before the picture is taken

mkdir -p "$outdir"
import -window root "$outdir/e2e-startup.png" || fail "no screenshot"
size=$(identify -format '%wx%h' "$outdir/e2e-startup.png")
[ "$size" = "1280x1024" ] || fail "screenshot is $size"

# File > Exit, by keyboard, with the focus on the main window. Without a
# window manager the first keys can arrive before the focus does: try again.
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers x
  wait_for 50 bash -c "! kill -0 $app_pid" && break
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program did not exit after File > Exit"
fi
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"

ini="$XDG_CONFIG_HOME/Sektorix/Sektorix.ini"
[ -f "$ini" ] || fail "no settings file at $ini"
key='Software\Sektorix\User Preferences'
check() {
  local got
  got=$("$read_preference" "$ini" "$key" "$1" "$2") || fail "$1 is missing or not a $2 value: $(cat "$ini")"
  [ "$got" = "$3" ] || fail "$1 is $got, not $3"
}
check PageWidth double 8.5
check PageHeight double 11
check PrintOrientation integer 0
echo "PASS: both windows shown, closed by File > Exit, preferences written"
