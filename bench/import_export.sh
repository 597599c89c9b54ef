#!/usr/bin/env bash
# Import and export of N returns (default 3,000, ten screen records each)
# with txtool, side by side with the sqlite3 shell importing and exporting
# the same records as a table under the same guarantees: a rollback journal
# (journal_mode=DELETE), the file held exclusively, syncs at commit
# (synchronous=FULL; txtool syncs unless TXSYNC is off). Both imports are
# one transaction. Timed whole, process start included, by farm-bench.
#
#   bench/import_export.sh [BUILD_DIR] [RETURNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
returns=${2:-3000}
work=$(mktemp -d /tmp/rtimport-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The same records twice: as txtool's JSON and as CSV rows (key, values, text).
awk -v n="$returns" 'BEGIN {
  split("W010 1040A 1040B A010 B010 D010 W040 W080 C010 A", ids, " ");
  ids[9] = "C010 A"; count = 9;
  printf "{\"records\": [\n" > "in.json";
  first = 1;
  for (r = 1; r <= n; ++r) {
    key = sprintf("%05d0010  0000", r);
    vals = sprintf("{\"10\": %d, \"11\": %d}", 1 + r % 5, 3 + r % 4);
    text = sprintf("T%05d  1 JOHN Q TAXPAYER %d", r, r);
    printf "%s{\"key\": \"%s\", \"values\": %s, \"text\": \"%s\"}", first ? "" : ",\n", key, vals, text > "in.json";
    first = 0;
    gsub(/"/, "\"\"", vals);
    printf "%s,\"%s\",\"%s\"\n", key, vals, text > "in.csv";
    for (i = 1; i <= count; ++i) {
      key = sprintf("%05d%-6s0000", r, ids[i]);
      vals = sprintf("{\"0\": %d, \"1\": %d, \"5\": %d, \"12\": %d, \"40\": %d}", 1000 + r, 250 * i, r * i, 77, 12345);
      # Import checks each record as leaving its screen would: the text of
      # the W-2 worksheet is one a preparer could type there (T, then the
      # employer at position 21); the other records hold amounts only.
      text = ids[i] == "W010" ? sprintf("T                   EMPLOYER %d", r) : "";
      printf ",\n{\"key\": \"%s\", \"values\": %s, \"text\": \"%s\"}", key, vals, text > "in.json";
      gsub(/"/, "\"\"", vals);
      printf "%s,\"%s\",\"%s\"\n", key, vals, text > "in.csv";
    }
  }
  printf "],\n\"search\": [\n" > "in.json";
  for (r = 1; r <= n; ++r) printf "%s{\"key\": \"T%05d%05d\", \"ref\": %d}", (r > 1 ? ",\n" : ""), r, r, r > "in.json";
  printf "]}\n" > "in.json";
}'

cat > import.sql <<'SQL'
PRAGMA journal_mode=DELETE;
PRAGMA locking_mode=EXCLUSIVE;
PRAGMA synchronous=FULL;
CREATE TABLE records(key TEXT PRIMARY KEY, vals TEXT, text TEXT) WITHOUT ROWID;
.mode csv
.import in.csv records
SQL

txtool="$build/txtool"
export TXPATH="$work/d" TXDATA="$work/d"
echo "== import of $returns returns ($(wc -l < in.csv) records): txtool (A) against the sqlite3 shell (B)"
farm-bench -n 5 --timeout 600 \
  --vs "sh -c 'rm -f db && sqlite3 db < import.sql'" \
  -- sh -c "rm -rf d && '$txtool' init d >/dev/null && '$txtool' import in.json >/dev/null"
echo "== export: txtool export -o (A) against sqlite3 -csv (B)"
farm-bench -n 5 --timeout 600 \
  --vs "sh -c 'sqlite3 -csv db \"SELECT * FROM records ORDER BY key\" > out.csv'" \
  -- "$txtool" export -o out.json
