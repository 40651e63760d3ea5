#!/usr/bin/env bash
# Runs each libFuzzer target briefly over its seed corpus: a smoke run, not a campaign.
set -euo pipefail
bin=$1
seconds=${PF_FUZZ_SECONDS:-10}
root=$(cd "$(dirname "$0")/../.." && pwd)
for f in "$bin"/pf_fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus=$(mktemp -d)
  if [ -d "$root/tests/fuzz/corpus/${name#pf_fuzz_}" ]; then
    cp "$root/tests/fuzz/corpus/${name#pf_fuzz_}"/* "$corpus"/ 2>/dev/null || true
  fi
  echo "-- $name (${seconds}s)"
  "$f" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$corpus.crash-" "$corpus" >/dev/null 2>"$corpus.log" || {
    tail -40 "$corpus.log" >&2
    echo "fuzz target $name failed" >&2
    exit 1
  }
  rm -rf "$corpus" "$corpus.log"
done
