#!/usr/bin/env bash
# Start-up of the headless commands, as whole processes: `sektorix --export
# OUT.bmp` of a new document (no text, so no fonts and no platform plugin),
# of the 24-hour sample (labels: fonts) and `--info` of the sample, each run
# alternately with `sektorix --help`, the yardstick. Prints the medians of
# RUNS runs each and the ratio to --help.
#   bench/headless_start_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/sektorix}")
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# Microseconds a command takes, its output thrown away.
elapsed() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

printf '%-28s %10s %10s %7s\n' command median_us help_us ratio
measure() {
  local name=$1
  shift
  local ours=() help=()
  for ((i = 0; i < runs; i++)); do
    ours+=("$(elapsed "$program" "$@")")
    help+=("$(elapsed "$program" --help)")
  done
  local a b
  a=$(printf '%s\n' "${ours[@]}" | median)
  b=$(printf '%s\n' "${help[@]}" | median)
  printf '%-28s %10s %10s %7.2f\n' "$name" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')"
}
measure "--export new.bmp" --export "$work/new.bmp"
measure "--export new.png" --export "$work/new.png"
measure "--export sample.bmp" examples/24-hour-day.sek --export "$work/day.bmp"
measure "--info sample" --info examples/24-hour-day.sek
