#!/usr/bin/env bash
# Under a window manager, the real program opens a document of 100,000
# labels, shows them, and closes from its close box with exit status 0.
#   many_labels.sh SEKTORIX MAKE_LABELS_FIXTURE OUTPUT_DIR
set -uo pipefail
sektorix=$1
outdir=$3
work=$(mktemp -d)
source "$(dirname "$0")/e2e_lib.sh"

"$2" "$work/many.sek" 100000 || fail "no document of 100,000 labels"
start_xvfb
start_window_manager
start_program --no-splash "$work/many.sek"
title="Sektorix - $work/many.sek"
wait_for 600 visible "^$title\$" || fail "no main window with the document: $(cat "$work/app.log")"
wait_for 100 visible '^SektorixTable$' || fail "no table window"
sleep 1
running || fail "the program ended after opening the document"

# The page shows labels: the page window holds dark pixels of their text
# and frames.
mkdir -p "$outdir"
import -window root "$outdir/e2e-many-labels.png" || fail "no screenshot"
dark=$(convert "$outdir/e2e-many-labels.png" -crop 600x500+200+200 -colorspace Gray -threshold 40% \
  -format '%[fx:int((1-mean)*w*h)]' info:)
[ "${dark:-0}" -gt 5000 ] || fail "the page shows no labels ($dark dark pixels)"

wmctrl -F -c "$title" || fail "the main window did not take the close request"
wait_for 300 bash -c "! kill -0 $app_pid" || fail "the program did not exit after its close box"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: 100,000 labels opened, shown and closed"
