#!/usr/bin/env bash
# Runs every benchmark of the release build; each prints lines "name value limit".
#   bench.sh BIN            measures, and fails when a figure is over its limit
#   bench.sh --smoke BIN    one brief pass of each, to show that every benchmark runs (figures not held)
set -euo pipefail
args=()
if [ "${1:-}" = "--smoke" ]; then
  args=(--smoke)
  shift
fi
bin=$1
status=0
found=0
for b in "$bin"/pf_bench_*; do
  [ -x "$b" ] || continue
  found=1
  "$b" "${args[@]}" || { echo "$(basename "$b") failed" >&2; status=1; }
done
[ $found -eq 1 ] || { echo "no benchmarks built" >&2; status=1; }
exit $status
