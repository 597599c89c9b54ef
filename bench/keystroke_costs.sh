#!/usr/bin/env bash
# Instructions per key of keystroke_bench's session, by callgrind: a
# profile is dumped at the end of each key's handling, and the dumps are
# averaged by the kind of key they end (typed character, Enter). One pass
# on the memory console, one on the pty.
#
#   bench/keystroke_costs.sh [BUILD_DIR]    (default: build)
set -euo pipefail
build="${1:-build}"
bench="$(cd "$build" && pwd)/keystroke_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for arg in 0 1; do
  name=$([ "$arg" = 0 ] && echo memory || echo pty)
  (cd "$work" && rm -f cg.out* &&
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
      --dump-before=KeystrokeAfterStart --dump-before=KeystrokeAfterTypedCharacter \
      --dump-before=KeystrokeAfterEnter "$bench" --benchmark_filter="/$arg\$" \
      --benchmark_min_time=0.001 >/dev/null 2>&1)
  awk -v name="$name" '
    /^desc: Trigger: --dump-before=KeystrokeAfterTypedCharacter/ { kind = "typed" }
    /^desc: Trigger: --dump-before=KeystrokeAfterEnter/ { kind = "enter" }
    /^desc: Trigger: --dump-before=KeystrokeAfterStart/ { kind = "" }
    /^summary:/ { if (kind != "") { sum[kind] += $2; n[kind]++; if ($2 > max[kind]) max[kind] = $2 } kind = "" }
    END {
      printf "%-7s typed character: %6d instructions (max %d, %d keys)   Enter: %6d instructions (max %d, %d keys)\n",
        name, sum["typed"] / n["typed"], max["typed"], n["typed"], sum["enter"] / n["enter"], max["enter"], n["enter"]
    }' "$work"/cg.out.*
done
