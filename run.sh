#!/usr/bin/env bash
# Builds what is needed (txtool, rtedit, rtprint), creates the default data
# directory on first use, with the sample return in it, and starts the
# data-entry program, which starts the print program with PR. Arguments are
# passed to rtedit (-m, -d, -w).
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
  # The first data directory comes with a complete sample return to look at.
  "$build/txtool" sample "$data" | tail -n 1
  # The full-screen program would wipe the line at once: let it be read.
  if [ -t 0 ] && [ -t 1 ]; then
    read -r -p "Press Enter to start rtedit. " _ || true
  fi
fi
export TXDATA="$data"
export TXPATH="${TXPATH:-$data;$build}"
exec "$build/rtedit" "$@"
