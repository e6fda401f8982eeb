#!/usr/bin/env bash
# Builds in Release and prints every benchmark figure: the Google Benchmark
# programs (bench/bench_*.cpp) and the start-up comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

zm_install_packages
zm_build build-bench -DCMAKE_BUILD_TYPE=Release -DZM_BUILD_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen

for program in build-bench/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_counters_tabular=true 2>/dev/null
done

echo "== start-up"
bench/startup.sh build-bench/app/zerlegomat build-bench/bench/bare_window 10
