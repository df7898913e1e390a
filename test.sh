#!/usr/bin/env bash
# Builds Sektorix and its tests (installing what is missing, the test tools
# too) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
