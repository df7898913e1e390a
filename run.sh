#!/usr/bin/env bash
# Builds Sektorix (installing what is missing) and starts it.
# Usage: ./run.sh [DOCUMENT]
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/src/app/sektorix "$@"
