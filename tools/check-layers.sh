#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
# The layer follows from the path:
#   model     src/<subsystem>/          plain C++ (numbers, bytes, the document)
#   editor    src/editor/               the document's owner, editor state, file I/O
#   platform  src/platform/             stand-ins for the system services
#   ui        src/ui/, src/<subsystem>/ui/   windows, dialogs, shared controls
#   app       src/app/                  start-up, the shell, the command line
# and a layer may include its own and those below: model < editor < platform < ui < app.
# Usage: tools/check-layers.sh [SOURCE_ROOT]   (default: src of this checkout)
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
[ -d "$root" ] || { echo "check-layers: no folder $root" >&2; exit 2; }
cd "$root"
find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -H -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk '
    function layer(p) {
      sub(/^\.\//, "", p)
      if (p ~ /^editor\//) return 1
      if (p ~ /^platform\//) return 2
      if (p ~ /^ui\// || p ~ /^[^\/]+\/ui\//) return 3
      if (p ~ /^app\//) return 4
      return 0
    }
    BEGIN { split("model editor platform ui app", name, " ") }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
      header = rest; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
      if (header !~ /\//) next  # a header beside the file, same layer
      from = layer(file); to = layer(header)
      if (to > from) {
        sub(/^\.\//, "", file)
        printf "%s:%s: %s file includes %s header %s\n", file, line, name[from + 1], name[to + 1], header
        bad++
      }
    }
    END { if (bad) { printf "%d include(s) climb a layer\n", bad > "/dev/stderr"; exit 1 } }'
