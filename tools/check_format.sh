#!/usr/bin/env bash
# Checks that every C++ source under version control is formatted as
# .clang-format says: prints the files that differ and exits 1 when there
# are any. `tools/check_format.sh --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
status=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "$f: not formatted as .clang-format says (run tools/check_format.sh --fix)"
    status=1
  fi
done
exit $status
