#!/usr/bin/env bash
# Runs every libFuzzer target of build/fuzz for RUNS inputs each, from its seeds
# in fuzz/seeds/<corpus>; new inputs stay in build/fuzz/corpus/<corpus>, crashes
# in build/fuzz/. Prints one line of figures per target; fails on the first crash.
# Usage: scripts/fuzz.sh BUILD_DIR RUNS
set -euo pipefail
build=${1:?build folder}
runs=${2:-1000000}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$build"
# target:corpus:extra arguments
targets=(
    "fuzz_daytime_answer:daytime:-max_len=1024 -dict=$root/fuzz/daytime.dict"
    "fuzz_control_line:control:-max_len=4096"
    "fuzz_stored_json:stored:-max_len=4096"
    "fuzz_language_file:language:-max_len=4096"
)
for entry in "${targets[@]}"; do
    IFS=: read -r target corpus extra <<<"$entry"
    mkdir -p "corpus/$corpus"
    cp -n "$root/fuzz/seeds/$corpus/"* "corpus/$corpus/"
    start=$(date +%s)
    # shellcheck disable=SC2086
    ./"$target" -runs="$runs" $extra "corpus/$corpus" >"$target.log" 2>&1 || {
        echo "$target: FAILED, see $build/$target.log"
        tail -30 "$target.log"
        exit 1
    }
    echo "$target: $(grep -E '^Done' "$target.log" | tail -1) ($(( $(date +%s) - start )) s, corpus $(ls "corpus/$corpus" | wc -l) files)"
done
