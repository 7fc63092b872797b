#!/bin/sh
# Builds both presets and runs every test: the format and layer checks, the optimised build,
# clang-tidy over it and its tests, then the sanitizer build and its tests (the fuzzers among
# them).
set -eu
cd "$(dirname "$0")/.."

scripts/lint.sh

for preset in default asan; do
    echo "=== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    if [ "$preset" = default ]; then
        echo "=== clang-tidy"
        scripts/lint.sh --tidy
    fi
    echo "=== $preset: test"
    ctest --preset "$preset" -j"$(nproc)"
done
