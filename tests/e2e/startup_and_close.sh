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
source "$(dirname "$0")/e2e_lib.sh"

start_with_both_windows
sleep 0.5  # let both windows paint before the picture is taken

mkdir -p "$outdir"
import -window root "$outdir/e2e-startup.png" || fail "no screenshot"
size=$(identify -format '%wx%h' "$outdir/e2e-startup.png")
[ "$size" = "1280x1024" ] || fail "screenshot is $size"

exit_from_file_menu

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
