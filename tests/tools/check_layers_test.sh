#!/usr/bin/env bash
# tools/check-layers.sh on small fixture trees: each include that climbs a
# layer is named and fails the check; includes downwards or sideways pass.
set -euo pipefail
check="$1"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree() {  # tree DIR FILE:INCLUDE...  makes each FILE include INCLUDE
  rm -rf "$1"; mkdir -p "$1"
  local d=$1; shift
  for pair in "$@"; do
    local f=${pair%%:*} inc=${pair#*:}
    mkdir -p "$d/$(dirname "$f")"
    printf '#pragma once\n#include <vector>\n#include "%s"\n' "$inc" >> "$d/$f"
  done
}

# Every layer reaching down, a header beside its file, and a system header.
tree "$work/good" \
  document/Document.h:core/Canvas.h editor/Model.h:document/Document.h platform/Codec.cpp:editor/Model.h \
  clock/ui/Dialog.cpp:platform/Codec.h ui/widgets/Combo.h:clock/ClockSettings.h app/Startup.cpp:clock/ui/Dialog.h \
  app/ui/Main.cpp:ui/widgets/Combo.h table/Grid.cpp:Beside.h
"$check" "$work/good" >"$work/out" 2>&1 || fail "a tree with no climbing include failed: $(cat "$work/out")"

# Each climb alone.
for planted in document/Document.h:editor/Model.h core/Canvas.h:platform/Codec.h editor/Model.cpp:platform/Codec.h \
               platform/Codec.cpp:objects/ui/Page.h table/ui/Grid.cpp:app/Startup.h objects/Geometry.cpp:ui/widgets/Combo.h; do
  tree "$work/bad" "$planted" core/Rounding.h:core/Canvas.h
  if "$check" "$work/bad" >"$work/out" 2>&1; then fail "the planted include $planted passed"; fi
  grep -q "^${planted%%:*}:3: .* ${planted#*:}\$" "$work/out" || fail "the report does not name $planted: $(cat "$work/out")"
  ! grep -q "Rounding" "$work/out" || fail "a sound include was reported: $(cat "$work/out")"
done
echo "check-layers: all fixture trees judged right"
