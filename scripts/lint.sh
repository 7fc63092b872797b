#!/bin/sh
# Checks that the code follows .clang-format and that the plain folders stay plain. With
# --tidy=all BUILD also runs .clang-tidy over the program, the tool, the tests and the benchmarks;
# with --tidy=changed BUILD only over the files that differ from the last release tag, else from
# main's merge base with origin/main, else from the last commit a full run found clean in BUILD; a
# changed header brings in the source of the same name. BUILD is the build folder whose
# compile_commands.json clang-tidy reads. Any warning or error fails, a file clang-tidy could not
# parse included.
set -eu
cd "$(dirname "$0")/.."

sources=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
echo "clang-format: clean"

scripts/check-layers.sh

case "${1:-}" in
    --tidy=all) scope=all ;;
    --tidy=changed) scope=changed ;;
    "") exit 0 ;;
    *) echo "usage: scripts/lint.sh [--tidy=all|--tidy=changed BUILD]" >&2; exit 2 ;;
esac
build=${2:?the build folder}

files='(src|tools|tests|bench)/.*\.cpp'
if [ "$scope" = changed ]; then
    base=$(git describe --tags --abbrev=0 2>/dev/null ||
           git merge-base HEAD origin/main 2>/dev/null ||
           cat "$build/tidy-clean-commit" 2>/dev/null || true)
    changed=""
    if [ -n "$base" ]; then
        for file in $(git diff --name-only "$base" -- 'src' 'tools' 'tests' 'bench'); do
            case $file in
                *.cpp) [ -f "$file" ] && changed="$changed $file" ;;
                *.h) [ -f "${file%.h}.cpp" ] && changed="$changed ${file%.h}.cpp" ;;
            esac
        done
    fi
    if [ -z "$changed" ]; then
        echo "clang-tidy: no source changed since ${base:-the start}"
        exit 0
    fi
    changed=$(echo $changed | tr ' ' '\n' | sort -u)
    files="($(echo "$changed" | sed 's/[.]/[.]/g' | paste -sd'|'))"
    echo "clang-tidy over $(echo "$changed" | wc -l) files changed since $base"
fi

# The build compiles its sources a few to a file. A few changed files are read each on its own;
# every file is read as the build compiles it, each header once for its few sources and not once
# for each (a sixth of the time), after a check that each test and benchmark compiles on its own
# (the package's build compiles each source of the program and the tool on its own).
scripts/per-file-compile-commands.py "$build" "$build/tidy"
commands=$build/tidy
sources="^$(pwd)/$files\$"
if [ "$scope" = all ]; then
    scripts/check-compiles-alone.py "$build/tidy/compile_commands.json" tests bench
    commands=$build
    sources="^($(pwd)/$files|$(cd "$build" && pwd)/.*/Unity/unity_[0-9]+_cxx[.]cxx)\$"
fi
log=$build/clang-tidy.log
status=0
run-clang-tidy -p "$commands" -quiet "$sources" > "$log" 2>&1 || status=$?
# A unity file includes its sources, as it must.
said=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "(warning|error):" |
       grep -vE "/Unity/unity_[0-9]+_cxx[.]cxx:[0-9]+:[0-9]+: warning: suspicious #include of file with '[.]cpp' extension" || true)
if [ "$status" -ne 0 ] || [ -n "$said" ]; then
    [ -n "$said" ] && echo "$said" || tail -n 20 "$log"
    echo "clang-tidy: failed (see $log)"
    exit 1
fi
echo "clang-tidy: clean"
if [ "$scope" = all ] && [ -z "$(git status --porcelain -- src tools tests bench)" ]; then
    git rev-parse HEAD > "$build/tidy-clean-commit"
fi
