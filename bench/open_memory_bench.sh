#!/usr/bin/env bash
# Peak memory of opening a picture-heavy document as a whole process:
# `--info` of a document of COUNT small bitmaps (10,000: a 31.6 MiB file),
# each RUNS times; prints the median peak resident memory, the file's size
# and the peak above an empty document's. With BASELINE set to an older build's
# program, both programs run alternately and each gets its own row.
#   [COUNT=10000] [BASELINE=OLD] bench/open_memory_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/whole_process.sh
runs=${2:-5}
maker=$(realpath build/bench/make_picture_document)

"$maker" "${COUNT:-10000}" "$work/pictures.sek"
"$maker" 0 "$work/empty.sek"
size=$(stat -c %s "$work/pictures.sek")
printf '%-8s %12s %10s %10s %10s\n' program file_bytes peak_kib empty_kib above_kib
for p in "${!programs[@]}"; do
  label=$(program_label "$p")
  peaks="" bases=""
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$work/time" -f '%M' "${programs[$p]}" --info "$work/pictures.sek" >/dev/null
    peaks+="$(cat "$work/time") "
    /usr/bin/time -o "$work/time" -f '%M' "${programs[$p]}" --info "$work/empty.sek" >/dev/null
    bases+="$(cat "$work/time") "
  done
  k=$(printf '%s\n' $peaks | median)
  b=$(printf '%s\n' $bases | median)
  printf '%-8s %12s %10s %10s %10s\n' "$label" "$size" "$k" "$b" "$((k - b))"
done
