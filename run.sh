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
# Builds the three programs, showing the build's progress on one line
# ("building 42/312") and compiler messages as they come; nothing when the
# build is up to date.
build_programs() {
  cmake --build "$build" --target txtool rtedit rtprint | awk -v label="$1" '
    /^\[[0-9]+\/[0-9]+\] (Building|Linking)/ {
      split(substr($1, 2), n, "/")
      printf "\r%s %d/%d", label, n[1], n[2]
      shown = 1
      fflush()
      next
    }
    /^\[[0-9]+\/[0-9]+\] / || /^ninja: no work to do/ { next }
    { if (shown) { print ""; shown = 0 } print }
    END { if (shown) print "" }'
}
if [ ! -f "$build/build.ninja" ]; then
  label="building (first run, about a minute)"
  printf '%s' "$label"
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
  build_programs "$label"
else
  build_programs "building"
fi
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
# The programs from the build directory (only absolute entries name where
# the other program is started from), the options file beside the data.
export TXPATH="${TXPATH:-$build;$data}"
exec "$build/rtedit" "$@"
