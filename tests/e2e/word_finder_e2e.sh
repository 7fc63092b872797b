#!/bin/sh
# Starts the real Letterloom on an X server with a small dictionary beside it, types C?T into
# the letter boxes, lists the words, and reads them from the results dialog through its
# "Copy All" menu and the clipboard. Run under xvfb-run.
set -eu
bin_dir=$1
work=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cp "$bin_dir/Letterloom" "$work/Letterloom"
printf 'CAT\nCOT\ncat\nCART\nCUT\nDOG\n' > "$work/words.txt"
"$bin_dir/letterloom-cli" dict build "$work/words.txt" -o "$work/LETRLOOM.BDC"

QT_QPA_PLATFORM=xcb "$work/Letterloom" &
app_pid=$!

main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key --delay 80 alt+s          # Show Letters: three boxes, the focus in the first
xdotool type --delay 80 'c t'         # a space leaves the middle box blank
xdotool key --delay 80 alt+l          # List Words

results=$(xdotool search --sync --onlyvisible --name '^Words Found$' | head -n 1)
xdotool windowfocus --sync "$results"
sleep 0.3
xdotool mousemove --window "$results" 40 60 click 3
sleep 0.3
xdotool key --delay 80 a              # Copy All
sleep 0.3
copied=$(xclip -o -selection clipboard)
expected=$(printf 'CAT\nCOT\nCUT')
if [ "$copied" != "$expected" ]; then
    echo "the results dialog listed:"; echo "$copied"
    echo "expected:"; echo "$expected"
    exit 1
fi

xdotool key --delay 80 Return         # OK closes the results
sleep 0.3
xdotool windowfocus --sync "$main"
xdotool key --delay 80 alt+F4         # and the main dialog ends the program
wait "$app_pid"
status=$?
app_pid=
echo "end-to-end word finder: listed CAT COT CUT, program ended with $status"
exit "$status"
