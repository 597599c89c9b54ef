#!/usr/bin/env bash
# Builds what is needed (txtool, rtedit, rtprint), creates the default data
# directory on first use and starts the data-entry program, which starts the
# print program with PR. Arguments are passed to rtedit (-m, -d, -w).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/tools/packages.sh"
ensure_packages build
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target txtool rtedit rtprint >/dev/null
data="${TXDATA:-$root/data}"
if [ ! -e "$data/T87SC.KEY" ]; then
  "$build/txtool" init "$data"
fi
export TXDATA="$data"
export TXPATH="${TXPATH:-$data;$build}"
exec "$build/rtedit" "$@"
