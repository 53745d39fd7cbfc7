#!/usr/bin/env bash
# Runs every benchmark program of a release build and the scripted benchmarks.
set -euo pipefail
build="${1:-build/release}"
for b in "$build"/bench/bench_*; do
    [[ -x "$b" ]] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_counters_tabular=true
done
for s in "$(dirname "$0")"/*.py; do
    [[ -f "$s" ]] || continue
    echo "== $(basename "$s")"
    python3 "$s" "$build"
done
