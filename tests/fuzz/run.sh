#!/usr/bin/env bash
# Fuzzes the integer text conversion against its reference for a bounded time
# (ZM_FUZZ_SECONDS, 20 by default) in a clang build of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
seconds="${ZM_FUZZ_SECONDS:-20}"

echo "== Fuzzing the integer text conversion for ${seconds} s"

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build "$build" --target fuzz_integertext

corpus="$build/corpus"
mkdir -p "$corpus"
"$build/fuzz_integertext" -max_total_time="$seconds" -dict="$root/tests/fuzz/integertext.dict" \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
