#!/usr/bin/env bash
# Builds in Release, runs every benchmark (the Google Benchmark programs
# bench/bench_*.cpp and the start-up comparison) and prints all their
# figures in one table, each with its ratio to a yardstick where one means
# something. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

zm_install_packages
zm_build build-bench -DCMAKE_BUILD_TYPE=Release -DZM_BUILD_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

for program in build-bench/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "running $(basename "$program") ..." >&2
    "$program" --benchmark_format=json >"$reports/$(basename "$program").json" 2>/dev/null
done
echo "running the start-up comparison ..." >&2
bench/startup.sh build-bench/app/zerlegomat build-bench/bench/bare_window 21 >"$reports/startup.tsv"

{
    jq -r -s -f bench/figures.jq "$reports"/*.json
    cat "$reports/startup.tsv"
} | LC_ALL=C awk -f bench/table.awk
