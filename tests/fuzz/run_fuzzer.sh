#!/bin/sh
# Runs one fuzzer for a given number of seconds, seeded with the committed corpus;
# what it discovers stays in the build folder.
set -eu
fuzzer=$1 seeds=$2 work=$3 seconds=${4:-60}
mkdir -p "$work/corpus" "$work/crashes"
exec "$fuzzer" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$work/crashes/" -print_final_stats=1 "$work/corpus" "$seeds"
