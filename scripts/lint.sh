#!/bin/sh
# Checks that the code follows .clang-format, and with --tidy also .clang-tidy (slower; needs
# the default build's compile_commands.json).
set -eu
cd "$(dirname "$0")/.."

sources=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
echo "clang-format: clean"

scripts/check-layers.sh

if [ "${1:-}" = "--tidy" ]; then
    run-clang-tidy -p build/default -quiet 'src/.*\.cpp' 'tools/.*\.cpp' > build/clang-tidy.log 2>&1 || true
    if grep -q "warning:" build/clang-tidy.log; then
        grep "warning:" build/clang-tidy.log
        exit 1
    fi
    echo "clang-tidy: clean"
fi
