#!/bin/sh
# Runs each fuzzer in turn for the given number of seconds, seeded with its committed corpus.
set -eu
seeds=$1 work=$2 seconds=${3:-300}
shift 3
here=$(dirname "$0")
for fuzzer in "$@"; do
    name=$(basename "$fuzzer" _fuzz)
    echo "=== $name: $seconds s"
    "$here/run_fuzzer.sh" "$fuzzer" "$seeds/$name" "$work/$name" "$seconds"
done
