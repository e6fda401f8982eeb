#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs the whole
# test suite headless: once as it is, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the tests of the worker and the windows once
# more under ThreadSanitizer. The tests run side by side, one to a core,
# except those of the real program, which each run alone. The program is also
# built once with a multi-configuration generator, as on Windows and macOS,
# and from that build its Debian package is made, checked, installed and
# started.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

zm_install_packages
export QT_QPA_PLATFORM=offscreen

echo "== Formatting"
scripts/check-format.sh

echo "== Build and tests"
zm_build build -DCMAKE_BUILD_TYPE=Debug -DZM_WARNINGS_AS_ERRORS=ON -DZM_BUILD_BENCHMARKS=ON
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"

echo "== The program with a multi-configuration generator, without the tests, and its Debian package"
cmake -S . -B build-multi -G "Ninja Multi-Config" -DZM_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF
cmake --build build-multi --config Release --parallel "$(nproc)"
tests/package/check_package.sh build-multi Release

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
zm_build build-asan -DCMAKE_BUILD_TYPE=Debug -DZM_WARNINGS_AS_ERRORS=ON \
    -DZM_SANITIZE=address,undefined -DZM_BUILD_BENCHMARKS=OFF
ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$(nproc)"

echo "== ThreadSanitizer"
zm_configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DZM_WARNINGS_AS_ERRORS=ON \
    -DZM_SANITIZE=thread -DZM_BUILD_BENCHMARKS=OFF
# Only the programs of the tests that run here: a test "name.part" runs the
# program "name".
threaded='engine|windows'
mapfile -t tsan_programs < <(ctest --test-dir build-tsan -N -L "$threaded" |
    sed -n 's/^ *Test *#[0-9]*: \([^. ]*\).*$/\1/p' | sort -u)
[ ${#tsan_programs[@]} -gt 0 ] || { echo "No test is labelled $threaded" >&2; exit 1; }
cmake --build build-tsan --parallel "$(nproc)" --target "${tsan_programs[@]}"
ctest --test-dir build-tsan --output-on-failure --no-tests=error --parallel "$(nproc)" -L "$threaded"
tests/fuzz/run.sh
