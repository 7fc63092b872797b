#!/bin/sh
# The program's memory around Copy All: a word list of RESULTS three-letter words, every one found
# by three blank boxes; Copy All of them; then READS clipboard reads each cut off after a second
# (xclip killed) and READS more abandoned after their first piece (x_probe). Prints the results'
# own size (the text Copy All puts on the clipboard) and the program's resident memory before the
# copy, after it, and at its highest during the reads (VmRSS sampled every 0.1 s).
# Run on an X server of its own:
# tests/e2e/on_x_server.sh bench/clipboard_memory.sh BIN_DIR X_PROBE [RESULTS] [READS]
set -eu
[ -n "${TRACE:-}" ] && set -x
bin_dir=$1
probe=$2
results=${3:-8000000}
reads=${4:-100}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
app_pid=
wm_pid=
export XDG_CONFIG_HOME="$work/config"
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. "$here/../tests/e2e/x_waits.sh"
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

start_window_manager
awk -v n="$results" 'BEGIN { srand(7); for (i = 0; i < n; i++) { w = "";
    for (k = 0; k < 3; k++) w = w sprintf("%c", 65 + int(rand() * 26)); print w } }' \
    >"$work/words.txt"
"$bin_dir/letterloom-cli" dict build "$work/words.txt" -o "$work/LETRLOOM.BDC"
cp "$bin_dir/Letterloom" "$work/"
QT_QPA_PLATFORM=xcb "$work/Letterloom" &
app_pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowactivate --sync "$main"
xdotool key --delay 80 alt+s space space space alt+l
found=$(xdotool search --sync --onlyvisible --name '^Words Found$' | head -n 1)
xdotool windowactivate --sync "$found"
sleep 1
before=$(rss)
windows=$(windows_of_app)
xdotool mousemove --window "$found" 40 40 click 3
wait_until more_windows_than "$windows"
xdotool key --delay 80 a
until [ "$(xclip -o -selection clipboard | head -c 4)" != "" ]; do sleep 0.2; done
size=$(xclip -o -selection clipboard | wc -c)
copied=$(rss)
highest=$copied
sample() { now=$(rss); if [ "$now" -gt "$highest" ]; then highest=$now; fi; }
for i in $(seq "$reads"); do
    timeout 1 xclip -o -selection clipboard >/dev/null 2>&1 &
    reader=$!
    while kill -0 "$reader" 2>/dev/null; do sample; sleep 0.1; done
    wait "$reader" || true
done
"$probe" abandon-clipboard "$reads" >/dev/null
for i in $(seq 60); do sample; sleep 0.1; done
echo "results: $(wc -l <"$work/words.txt") words, $((size / 1024)) kB copied"
echo "resident before Copy All: $before kB; after: $copied kB; highest during the reads: $highest kB"
echo "growth: $(((highest - before) / 1024)) MB for $((size / 1048576)) MB of text"
