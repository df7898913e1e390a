#!/usr/bin/env bash
# Large exports as whole processes: the bitmap and the PNG of a new document
# and of the 24-hour sample at each scale, each RUNS times; prints the median
# wall time, the median peak resident memory, the file's size and their
# ratio. With BASELINE set to an older build's program, both programs run
# alternately in the same run and each gets its own rows.
#   [SCALES="100 400 1000"] [KINDS="bmp png"] [BASELINE=OLD] bench/large_export_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/whole_process.sh
runs=${2:-5}

printf '%-8s %-10s %-4s %5s %8s %10s %12s %9s\n' program document kind scale wall_ms peak_kib file_bytes peak/file
for document in new examples/24-hour-day.sek; do
  args=()
  [ "$document" = new ] || args=("$document")
  name=$(basename "$document" .sek)
  for kind in ${KINDS:-bmp png}; do
    for scale in ${SCALES:-100 400 1000}; do
      declare -A walls=() peaks=()
      for ((i = 0; i < runs; i++)); do
        for p in "${!programs[@]}"; do
          start=$EPOCHREALTIME
          /usr/bin/time -o "$work/time" -f '%M' "${programs[$p]}" "${args[@]}" --export "$work/out$p.$kind" \
            --scale "$scale" >/dev/null 2>&1
          end=$EPOCHREALTIME
          read -r peak <"$work/time"
          walls[$p]+="$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) * 1000}') "
          peaks[$p]+="$peak "
        done
      done
      for p in "${!programs[@]}"; do
        label=$(program_label "$p")
        w=$(printf '%s\n' ${walls[$p]} | median)
        k=$(printf '%s\n' ${peaks[$p]} | median)
        size=$(stat -c %s "$work/out$p.$kind")
        printf '%-8s %-10s %-4s %5s %8s %10s %12s %9.2f\n' "$label" "${name:0:10}" "$kind" "$scale" "$w" "$k" "$size" \
          "$(awk -v p="$k" -v s="$size" 'BEGIN {print p * 1024 / s}')"
      done
      unset walls peaks
    done
  done
done
