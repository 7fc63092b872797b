#!/bin/sh
# Letterloom as a user meets it under openbox, with a screen reader's view (AT-SPI) beside what
# the X server shows: a missing word list told at start; the results dialog titled in full,
# counted and resizable; Copy without trailing spaces; Look Up titled with the word and never
# over the results; what a screen reader is shown of the main dialog; the mode chosen by its key;
# the clue pane following the boxes and the count; the count and the mode kept for the next
# start; and the process ending as its last window closes.
# Run on an X server of its own (on_x_server.sh), under dbus-run-session:
# user_session_e2e.sh BIN_DIR
set -eu
bin_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
app_pid=
# The program keeps its settings here, so that every run starts as a first run does.
export XDG_CONFIG_HOME="$work/config"
bus_pid=
wm_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
. "$here/x_waits.sh"
tree() { "$here/atspi_tree.py" >"$work/tree.txt" && cat "$work/tree.txt"; }
# A line of the screen reader's view, without its indent, begins with the one given.
tree_has() {
    tree | sed 's/^ *//' | awk -v want="$1" 'index($0, want) == 1 { found = 1 } END { exit !found }'
}
tree_lacks() { ! tree | sed 's/^ *//' | grep -Fq "$1"; }
do_action() { "$here/atspi_tree.py" do "$1" "$2"; }
geometry_of() {
    eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/X=\1/p
        s/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/Y=\1/p
        s/^ *Width: *\([0-9]*\)$/WIDTH=\1/p
        s/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
start_in() {
    (cd "$1" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb ./Letterloom) &
    app_pid=$!
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
start_window_manager || fail "openbox did not start on $DISPLAY: $(cat "$work/openbox.log")"

# 1. No word list beside the program: the user is told at start which file and why, once; the
#    dialog goes on.
mkdir "$work/none"
cp "$bin_dir/Letterloom" "$work/none/"
start_in "$work/none"
wait_until tree_has "label|The word list $work/none/LETRLOOM.BDC is missing, so every search will find nothing.|" ||
    fail "no word of the missing word list at start: $(cat "$work/tree.txt")"
xdotool key --delay 80 Return
wait_until tree_lacks "The word list" || fail "the message does not close"
xdotool search --onlyvisible --name '^Letterloom$' >/dev/null || fail "the dialog did not go on"
# 9. The process ends as its last window closes.
xdotool key --delay 80 alt+F4
wait_until app_ended || fail "the program lingers after its window closed"
app_pid=

# A small word list for the rest.
mkdir "$work/app"
cp "$bin_dir/Letterloom" "$bin_dir/letterloom-clues.sqlite" "$work/app/"
printf 'CROSS\nWORD\nCROSSWORD\nDOG\n' >"$work/words.txt"
"$bin_dir/letterloom-cli" dict build "$work/words.txt" -o "$work/app/LETRLOOM.BDC"
start_in "$work/app"
main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowactivate --sync "$main"

# 5. The main dialog as a screen reader has it: the application described, the count a spin
#    button with its value and range, its arrows named, and no dots or placeholder.
wait_until tree_has "spin button|Number of letters|3 [3..15]|read-only" ||
    fail "the letter count is not a spin button: $(cat "$work/tree.txt")"
tree_has "description|Find the words that fit a crossword clue's letters, and every anagram of a phrase" ||
    fail "the application is not described"
tree_has "push button|Increase|" && tree_has "push button|Decrease|" ||
    fail "the count's arrows are not named"
tree_lacks "label|https://www.thesaurus.com" || fail "the link's placeholder is read"
tree_lacks "label|-|" || fail "the activity dots are read"
tree_has "link|https://www.thesaurus.com|" || fail "the link is not read as a link"

# 2. An anagram search: the results dialog, titled in full, counts what it found and grows.
do_action Toggle "Anagram mode"
for step in 1 2 3 4 5 6; do do_action Increase "Number of letters"; done
wait_until tree_has "spin button|Number of letters|9 [3..15]|" || fail "the spin button's Increase does not step it"
xdotool key --delay 80 alt+s
xdotool type --delay 50 crossword
xdotool key --delay 80 alt+l
results=$(xdotool search --sync --onlyvisible --name '^Words Found$' | head -n 1)
[ "$(xprop -id "$results" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Words Found"' ] ||
    fail "the results title is $(xprop -id "$results" _NET_WM_NAME)"
wait_until tree_has "label|2 found|" || fail "the results are not counted: $(cat "$work/tree.txt")"
geometry_of "$results"
small_w=$WIDTH small_h=$HEIGHT
xdotool windowsize --sync "$results" $((small_w + 100)) $((small_h + 80))
geometry_of "$results"
[ "$WIDTH" -eq $((small_w + 100)) ] && [ "$HEIGHT" -eq $((small_h + 80)) ] ||
    fail "the results dialog cannot be resized (${WIDTH}x$HEIGHT)"
xdotool windowsize --sync "$results" "$small_w" "$small_h"

# 8. Copy All puts the combinations on the clipboard without trailing spaces.
xdotool windowactivate --sync "$results"
before=$(windows_of_app)
xdotool mousemove --window "$results" 40 40 click 3
wait_until more_windows_than "$before"
xdotool key --delay 80 a
expected=$(printf 'CROSS WORD\nCROSSWORD')
wait_until clipboard_holds "$expected" ||
    fail "Copy All gave '$(xclip -o -selection clipboard | sed 's/$/|/')'"

# 3. Look Up of the first result: titled with it, beside the results and never over them.
xdotool mousemove --window "$results" 40 40 click 1
before=$(windows_of_app)
xdotool click 3
wait_until more_windows_than "$before"
xdotool key --delay 80 l
look_up_shown() { xdotool search --onlyvisible --name '^Look Up: CROSS ?WORD$'; }
wait_until look_up_shown || fail "no Look Up window titled with the result"
look_up=$(look_up_shown | head -n 1)
geometry_of "$results"
rx=$X ry=$Y rw=$WIDTH rh=$HEIGHT
apart() {
    geometry_of "$look_up"
    [ $((X + WIDTH)) -le "$rx" ] || [ "$X" -ge $((rx + rw)) ] ||
        [ $((Y + HEIGHT)) -le "$ry" ] || [ "$Y" -ge $((ry + rh)) ]
}
wait_until apart || fail "Look Up covers the results ($X $Y ${WIDTH}x$HEIGHT over $rx $ry ${rw}x$rh)"
tree | grep -q "|Definitions and related words|" || fail "the Look Up text is not named"
xdotool windowactivate --sync "$look_up"
xdotool key --delay 80 Escape
wait_until sh -c "! xdotool search --onlyvisible --name '^Look Up: '" || fail "Look Up does not close"
xdotool windowactivate --sync "$results"
xdotool key --delay 80 Return
wait_until results_gone || fail "the results do not close"

# 10. The modes from the keyboard: Ctrl+1 the word finder.
xdotool windowactivate --sync "$main"
xdotool key --delay 80 ctrl+1
wait_until tree_has "radio button|Word finder mode||" &&
    tree | grep -q "radio button|Word finder mode||.*checked" ||
    fail "Ctrl+1 does not choose the word finder: $(grep 'radio button' "$work/tree.txt")"

# 11. The clue pane follows the boxes: three open boxes, then five, the clue typed once.
for step in 1 2 3 4 5 6; do do_action Decrease "Number of letters"; done
xdotool key --delay 80 alt+s
xdotool key --delay 80 BackSpace space BackSpace space BackSpace space
xdotool key --delay 80 ctrl+l
look_up=$(xdotool search --sync --onlyvisible --name '^Look Up$' | head -n 1)
xdotool windowactivate --sync "$look_up"
xdotool type --delay 50 canine
wait_until tree_has "list item|DOG|" || fail "the pane does not list DOG: $(cat "$work/tree.txt")"
tree_lacks "list item|CROSS|" || fail "the pane lists words of another length"
tree_has "label|Answers (" || fail "the answers' label does not count them"
tree_has "label|Clue:|" || fail "the clue's label is not read as shown: $(grep 'label|C' "$work/tree.txt")"
xdotool windowactivate --sync "$main"
for step in 1 2; do do_action Increase "Number of letters"; done
xdotool key --delay 80 alt+s
wait_until tree_has "list item|CROSS|" || fail "the pane does not follow the count: $(cat "$work/tree.txt")"
tree_lacks "list item|DOG|" || fail "the pane keeps answers that no longer fit"

# 9. The process ends as its last window closes, after a search too.
xdotool windowactivate --sync "$main"
xdotool key --delay 80 alt+F4
wait_until app_ended || fail "the program lingers after its window closed"
app_pid=

# 12. The next start has the count and the mode of the last.
start_in "$work/app"
wait_until tree_has "spin button|Number of letters|5 [3..15]|" ||
    fail "the count is not restored: $(grep 'spin button' "$work/tree.txt")"
tree | grep -q "radio button|Word finder mode||.*checked" || fail "the mode is not restored"
main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowactivate --sync "$main"
xdotool key --delay 80 alt+F4
wait_until app_ended || fail "the program lingers after its window closed"
app_pid=
echo "user session: all checks passed"
