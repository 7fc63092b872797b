#!/bin/sh
# Starts the real Letterloom on an X server with a small dictionary beside it, types C?T into
# the letter boxes, lists the words, and reads them from the results dialog through its
# "Copy All" menu and the clipboard. Run on an X server of its own (on_x_server.sh).
set -eu
bin_dir=$1
work=$(mktemp -d)
app_pid=
# The program keeps its settings here, so that every run starts as a first run does.
export XDG_CONFIG_HOME="$work/config"
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/x_waits.sh"
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

cp "$bin_dir/Letterloom" "$work/Letterloom"
printf 'CAT\nCOT\ncat\nCART\nCUT\nDOG\n' > "$work/words.txt"
"$bin_dir/letterloom-cli" dict build "$work/words.txt" -o "$work/LETRLOOM.BDC"

QT_QPA_PLATFORM=xcb "$work/Letterloom" &
app_pid=$!

main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowfocus --sync "$main"
wait_until focused_is "$main"
xdotool key --delay 80 alt+s          # Show Letters: three boxes, the focus in the first
xdotool type --delay 80 'c t'         # a space leaves the middle box blank
xdotool key --delay 80 alt+l          # List Words

results=$(xdotool search --sync --onlyvisible --name '^Words Found$' | head -n 1)
xdotool windowfocus --sync "$results"
wait_until focused_is "$results"
before_menu=$(windows_of_app)
xdotool mousemove --window "$results" 40 60 click 3
wait_until more_windows_than "$before_menu"   # the context menu is up
xdotool key --delay 80 a              # Copy All
expected=$(printf 'CAT\nCOT\nCUT')
wait_until clipboard_holds "$expected" || true
copied=$(xclip -o -selection clipboard)
if [ "$copied" != "$expected" ]; then
    echo "the results dialog listed:"; echo "$copied"
    echo "expected:"; echo "$expected"
    exit 1
fi

xdotool key --delay 80 Return         # OK closes the results
wait_until results_gone
xdotool windowfocus --sync "$main"
wait_until focused_is "$main"
xdotool key --delay 80 alt+F4         # and the main dialog ends the program
wait "$app_pid"
status=$?
app_pid=
echo "end-to-end word finder: listed CAT COT CUT, program ended with $status"
exit "$status"
