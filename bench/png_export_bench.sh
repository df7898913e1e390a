#!/usr/bin/env bash
# The PNG export as a user runs it, against a yardstick: `sektorix --export
# OUT.png` of a new document and of the 24-hour sample at 100, 400 and
# 1000 %, timed as whole processes alternately with ImageMagick's `convert`
# of the same picture's bitmap into a PNG, and the file sizes beside those
# `optipng -o1` makes of our files. Prints medians of RUNS runs each.
# Give an older build's program to compare.
#   bench/png_export_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/sektorix}")
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds a command takes, its output thrown away.
elapsed() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

printf '%-8s %5s %9s %9s %7s %10s %12s\n' document scale ours_ms convert_ms ratio ours_bytes optipng_bytes
for document in new examples/24-hour-day.sek; do
  args=()
  [ "$document" = new ] || args=("$document")
  name=$(basename "$document" .sek)
  for scale in 100 400 1000; do
    "$program" "${args[@]}" --export "$work/in.bmp" --scale "$scale"
    ours=() theirs=()
    for ((i = 0; i < runs; i++)); do
      ours+=("$(elapsed "$program" "${args[@]}" --export "$work/out.png" --scale "$scale")")
      theirs+=("$(elapsed convert "$work/in.bmp" "$work/convert.png")")
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    rm -f "$work/opt.png"
    optipng -o1 -quiet -out "$work/opt.png" "$work/out.png"
    printf '%-8s %5s %9s %9s %7.2f %10s %12s\n' "${name:0:8}" "$scale" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')" \
      "$(stat -c %s "$work/out.png")" "$(stat -c %s "$work/opt.png")"
  done
done
