#!/bin/sh
# Checks that the code follows .clang-format and that the plain folders stay plain; with --tidy
# also .clang-tidy over the program, the tool, the tests and the benchmarks (slower; needs the
# default build's compile_commands.json). Any warning or error fails, a file clang-tidy could not
# parse included.
set -eu
cd "$(dirname "$0")/.."

sources=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
echo "clang-format: clean"

scripts/check-layers.sh

if [ "${1:-}" = "--tidy" ]; then
    log=build/clang-tidy.log
    status=0
    run-clang-tidy -p build/default -quiet "^$(pwd)/(src|tools|tests|bench)/.*\.cpp$" \
        > "$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] || grep -qE "(warning|error):" "$log"; then
        grep -E "(warning|error):" "$log" || tail -n 20 "$log"
        echo "clang-tidy: failed (see $log)"
        exit 1
    fi
    echo "clang-tidy: clean"
fi
