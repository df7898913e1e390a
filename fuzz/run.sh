#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan into build-fuzz/ and
# runs each for a number of executions (default 1,000,000), starting from the
# committed seeds. Working corpora grow in fuzz/corpus-<target>/ (not
# committed); crashes are written to build-fuzz/findings/.
#   [MAX_LEN=bytes] [FUZZ_EXTRA="libFuzzer flags"] fuzz/run.sh [RUNS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-1000000}"
max_len="${MAX_LEN:-8192}"
# Long-line passes: MAX_LEN=300000 FUZZ_EXTRA=-len_control=0 fuzz/run.sh 20000
read -r -a extra <<< "${FUZZ_EXTRA:-}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_table_paste fuzz_table_import fuzz_spreadsheet fuzz_calendar fuzz_settings fuzz_document fuzz_picture_bmp
  fuzz_picture_ico fuzz_picture_jpeg)

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz

declare -A seeds=([fuzz_table_paste]=paste [fuzz_table_import]=import [fuzz_spreadsheet]=spreadsheet [fuzz_calendar]=calendar
  [fuzz_settings]=settings [fuzz_document]=document
  [fuzz_picture_bmp]=picture [fuzz_picture_ico]=picture [fuzz_picture_jpeg]=picture)
mkdir -p build-fuzz/findings
for t in "${targets[@]}"; do
  corpus="fuzz/corpus-${t#fuzz_}"
  mkdir -p "$corpus"
  cp -n "fuzz/seeds/${seeds[$t]}"/* "$corpus"/ 2>/dev/null || true
  echo "== $t: $runs runs"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "build-fuzz/$t" -runs="$runs" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="build-fuzz/findings/$t-" -print_final_stats=1 "${extra[@]}" "$corpus"
done
