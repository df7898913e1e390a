#!/usr/bin/env bash
# Large exports as whole processes: the bitmap and the PNG of a new document
# and of the 24-hour sample at 1000 %, each RUNS times; prints the median
# wall time, the median peak resident memory, the file's size and their
# ratio. Give an older build's program to compare.
#   bench/large_export_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/sektorix}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

printf '%-10s %-4s %8s %10s %12s %9s\n' document kind wall_ms peak_kib file_bytes peak/file
for document in new examples/24-hour-day.sek; do
  args=()
  [ "$document" = new ] || args=("$document")
  name=$(basename "$document" .sek)
  for kind in bmp png; do
    walls=() peaks=()
    for ((i = 0; i < runs; i++)); do
      /usr/bin/time -o "$work/time" -f '%e %M' "$program" "${args[@]}" --export "$work/out.$kind" --scale 1000 \
        >/dev/null 2>&1
      read -r wall peak <"$work/time"
      walls+=("$(awk -v w="$wall" 'BEGIN {print int(w * 1000)}')")
      peaks+=("$peak")
    done
    w=$(printf '%s\n' "${walls[@]}" | median)
    p=$(printf '%s\n' "${peaks[@]}" | median)
    size=$(stat -c %s "$work/out.$kind")
    printf '%-10s %-4s %8s %10s %12s %9.2f\n' "${name:0:10}" "$kind" "$w" "$p" "$size" \
      "$(awk -v p="$p" -v s="$size" 'BEGIN {print p * 1024 / s}')"
  done
done
