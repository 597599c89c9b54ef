#!/usr/bin/env bash
# Checks the include layering of the sources under ROOT (default: the tree
# this script is in). From the bottom:
#
#   core/console  core/store  core/screens  core/lookup  core/calc
#   entry/ and print/ (side by side: neither includes the other)
#   tools/
#
# A source may include headers of its own layer and of the layers below it
# (in quotes or angle brackets);
# each include of a higher layer (or of the other program) is printed as
# "file:line: ..." and the exit status is 1. tests/ and bench/ may include
# anything.
#
# With BUILD (a build directory) the libraries of the core layers are
# checked the same way at the symbol level: no layer's library may use a
# symbol that only a higher layer's library defines.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
build=${2:-}
cd "$root"

export LC_ALL=C
status=0
dirs=()
for d in core entry print tools; do [ -d "$d" ] && dirs+=("$d"); done
# Each include line as file:line:text; awk ranks both ends.
{ [ ${#dirs[@]} -eq 0 ] ||
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${dirs[@]}" \
      --include='*.cpp' --include='*.h' || [ $? -eq 1 ]; } | awk '
  function layer(path,   parts) {
    split(path, parts, "/")
    return parts[1] == "core" ? parts[1] "/" parts[2] : parts[1]
  }
  function rank(l) {
    if (l == "core/console") return 0
    if (l == "core/store") return 1
    if (l == "core/screens") return 2
    if (l == "core/lookup") return 3
    if (l == "core/calc") return 4
    if (l == "entry" || l == "print") return 5
    if (l == "tools") return 6
    return -1
  }
  {
    split($0, f, ":")
    text = substr($0, length(f[1]) + length(f[2]) + 3)
    sub(/^[^"<]*["<]/, "", text)
    sub(/[">].*/, "", text)
    own = layer(f[1]); theirs = layer(text)
    from = rank(own); to = rank(theirs)
    if (from < 0 || to < 0 || own == theirs || to < from) next
    print f[1] ":" f[2] ": includes " text ": " theirs " is " (to > from ? "above " : "beside ") own
    bad = 1
  }
  END { exit bad }' || status=1

if [ -n "$build" ]; then
  layers=(console store screens lookup calc)
  for ((i = 0; i < ${#layers[@]}; ++i)); do
    lib="$build/libcore_${layers[i]}.a"
    [ -f "$lib" ] || { echo "$lib: not built"; status=1; continue; }
    defined=$(mktemp)
    for ((j = 0; j <= i; ++j)); do
      nm --defined-only -g "$build/libcore_${layers[j]}.a" 2>/dev/null | awk 'NF == 3 { print $3 }'
    done | sort -u > "$defined"
    above=$(mktemp)
    for ((j = i + 1; j < ${#layers[@]}; ++j)); do
      nm --defined-only -g "$build/libcore_${layers[j]}.a" 2>/dev/null |
        awk -v l="${layers[j]}" 'NF == 3 { print $3 " " l }'
    done | sort -u > "$above"
    while read -r symbol owner; do
      echo "$lib: uses $(c++filt "$symbol"), which only core/$owner defines"
      status=1
    done < <(nm --undefined-only -g "$lib" 2>/dev/null | awk '{ print $NF }' | sort -u |
               comm -23 - "$defined" | join - "$above")
    rm -f "$defined" "$above"
  done
fi
exit "$status"
