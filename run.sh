#!/usr/bin/env bash
# Builds what is needed, creates the default data directory on first use and
# starts the data-entry program. Arguments are passed to rtedit (-m, -d, -w).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
. "$root/tools/packages.sh"
ensure_packages build
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
programs=(txtool rtedit)
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^rtprint:'; then programs+=(rtprint); fi
cmake --build "$build" --target "${programs[@]}" >/dev/null
data="${TXDATA:-$root/data}"
if [ ! -e "$data/T87SC.KEY" ]; then
  "$build/txtool" init "$data"
fi
export TXDATA="$data"
export TXPATH="${TXPATH:-$data;$build}"
exec "$build/rtedit" "$@"
