#!/usr/bin/env bash
# Builds Sektorix (installing what building and running it need, when
# missing) and starts it. Paths on the command line are taken from the folder
# it is called from.
# Usage: ./run.sh [DOCUMENT]
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
"$repo/tools/setup.sh" --program-only
exec "$repo/build/src/app/sektorix" "$@"
