#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when
# any is missing; then configures and builds into build/.
#   tools/setup.sh                  everything: the program, the tests, the benchmarks
#   tools/setup.sh --program-only   what building and running the program need,
#                                   and the program alone (./run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
program_only=false
[ "${1:-}" = --program-only ] && program_only=true

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev     # widgets, printing, PDF, SVG export
  libjpeg62-turbo-dev          # JPEG pictures through libjpeg
  libical-dev                  # File > Import Calendar: iCalendar files, their recurrence rules and time zones
  fonts-liberation2            # metric-compatible "Arial" and "Courier New"
  libdeflate-dev               # PNG export: compresses several times faster than zlib, and smaller
  zlib1g-dev                   # ... and zlib's best, tighter on palette pictures and large ones
)
test_packages=(
  libjpeg-turbo-progs          # djpeg, the yardstick of bench/picture_bench
  libgtest-dev libgmock-dev    # tests
  libbenchmark-dev             # bench/
  clang libclang-rt-14-dev     # libFuzzer targets in fuzz/
  optipng                      # the file-size yardstick of bench/png_export_bench.sh
  xvfb xdotool imagemagick x11-utils  # end-to-end tests in a real X server
  xclip                        # ... putting spreadsheet text on the clipboard as another program does
  openbox wmctrl               # ... under a real window manager, as users run it
  clang-format                 # the house style, checked by .ci/run
  poppler-utils                # PDF pages rendered to pictures in the output tests
  file                         # the kinds of the exported files in the e2e tests
  time                         # peak memory in bench/large_export_bench.sh
  appstream                    # appstreamcli: .ci/run validates the installed metainfo
  man-db bsdextrautils         # man -l and col: the manual page test renders sektorix.1
)
$program_only || packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# SEKTORIX_WERROR=ON (as .ci/run sets it) makes every compiler warning an error.
configure=(-S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEKTORIX_WERROR="${SEKTORIX_WERROR:-OFF}")
if $program_only; then
  # A build folder that the tests were set up in keeps them; a new one, or
  # one on a machine without the test packages, builds without them.
  if [ ! -f build/CMakeCache.txt ] || ! dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed"; then
    configure+=(-DSEKTORIX_BUILD_TESTS=OFF -DSEKTORIX_BUILD_BENCH=OFF)
  fi
  cmake "${configure[@]}" >/dev/null
  cmake --build build --target sektorix
else
  cmake "${configure[@]}" -DSEKTORIX_BUILD_TESTS=ON -DSEKTORIX_BUILD_BENCH=ON >/dev/null
  cmake --build build
fi
