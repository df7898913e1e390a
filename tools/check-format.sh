#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of
# it under the project's .clang-format; lists the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: run tools/setup.sh" >&2; exit 1; }
unformatted=()
while IFS= read -r -d '' f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done < <(git ls-files -z -- '*.h' '*.cpp')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (clang-format -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
