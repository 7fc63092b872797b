#!/bin/sh
# Builds both presets and runs every test: the optimised build's tests, then the sanitizer
# build's tests (the decoder fuzzer among them).
set -eu
cd "$(dirname "$0")/.."

scripts/lint.sh

for preset in default asan; do
    echo "=== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "=== $preset: test"
    ctest --preset "$preset" -j"$(nproc)"
done
