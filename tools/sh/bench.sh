#!/usr/bin/env bash
# Runs every benchmark of the release build; each prints lines "name value limit".
set -euo pipefail
bin=$1
status=0
found=0
for b in "$bin"/pf_bench_*; do
  [ -x "$b" ] || continue
  found=1
  "$b" || status=1
done
[ $found -eq 1 ] || echo "no benchmarks built" >&2
exit $status
