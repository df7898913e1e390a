#!/usr/bin/env bash
# Start-up of the headless commands, as whole processes: `sektorix --export
# OUT.bmp` of a new document (no text, so no fonts and no platform plugin),
# of the 24-hour sample (labels: fonts) and `--info` of the sample, each run
# alternately with `sektorix --help`, the yardstick. Prints the medians of
# RUNS runs each and the ratios to --help, by elapsed time and by processor
# time (user and system): an export's elapsed time also holds the waits for
# the disk that the safe write's flushes make, which depend on the disk and
# on what else uses it, not on the program.
#   bench/headless_start_bench.sh [PROGRAM] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/sektorix}")
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# "ELAPSED CPU" in microseconds for one run of a command, its output thrown
# away; the processor time is the child's, as the shell's `times` counts it.
measure_once() {
  local t0 t1 cpu
  t0=$(date +%s%N)
  cpu=$( ("$@" >/dev/null 2>&1 || true; times) | tail -1)
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $(awk '{
    n = split($0, f, " "); s = 0
    for (i = 1; i <= n; i++) { split(f[i], p, "m"); s += p[1] * 60 + p[2] }
    printf "%d", s * 1000000 }' <<<"$cpu")"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

printf '%-24s %10s %9s %6s %8s %7s %6s\n' command elapsed_us help_us ratio cpu_us help_us ratio
row() {
  local name=$1
  shift
  local ours=() help=() a b
  for ((i = 0; i < runs; i++)); do
    ours+=("$(measure_once "$program" "$@")")
    help+=("$(measure_once "$program" --help)")
  done
  local e h c hc
  e=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f1 | median)
  h=$(printf '%s\n' "${help[@]}" | cut -d' ' -f1 | median)
  c=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f2 | median)
  hc=$(printf '%s\n' "${help[@]}" | cut -d' ' -f2 | median)
  printf '%-24s %10s %9s %6s %8s %7s %6s\n' "$name" "$e" "$h" "$(ratio "$e" "$h")" "$c" "$hc" "$(ratio "$c" "$hc")"
}
row "--export new.bmp" --export "$work/new.bmp"
row "--export new.png" --export "$work/new.png"
row "--export sample.bmp" examples/24-hour-day.sek --export "$work/day.bmp"
row "--info sample" --info examples/24-hour-day.sek
