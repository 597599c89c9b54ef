#!/usr/bin/env bash
# Builds what is needed, creates the default data directory on first use and
# starts the data-entry program. Arguments are passed to rtedit (-m, -d, -w).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -- txtool $(ninja -C "$build" -t targets all 2>/dev/null | grep -o '^rt\(edit\|print\):' | tr -d ':' | tr '\n' ' ') >/dev/null
data="${TXDATA:-$root/data}"
if [ ! -e "$data/T87SC.KEY" ]; then
  "$build/txtool" init "$data"
fi
export TXDATA="$data"
export TXPATH="${TXPATH:-$data;$build}"
if [ -x "$build/rtedit" ]; then
  exec "$build/rtedit" "$@"
fi
echo "rtedit is not built yet; checking the data files in $data instead."
exec "$build/txtool" check
