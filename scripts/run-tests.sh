#!/bin/sh
# make test: the format and layer checks, the build (PRESET: dev, or ci for the gate), every test
# of it (the fuzz corpora replayed among them), and clang-tidy over the files changed since the
# last release tag or main's merge base.
set -eu
cd "$(dirname "$0")/.."
preset=${PRESET:-dev}

scripts/lint.sh

echo "=== $preset: configure and build"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

echo "=== $preset: test"
ctest --preset "$preset" -j"$(nproc)"

echo "=== clang-tidy: changed files"
scripts/lint.sh --tidy=changed "build/$preset"
