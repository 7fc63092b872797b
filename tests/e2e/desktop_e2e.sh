#!/bin/sh
# The real Letterloom under a real window manager: starts openbox on the display it is given,
# drives the program with real X events (xdotool, xclip) and reads back what the X server shows
# (x_probe, xprop): the hand cursor's image, the link's hover after the pointer leaves the
# window, paste refused by the letter boxes, the close function withdrawn from the window's hints
# during a run, the about box centred over the main dialog every time, the help window inside
# the work area, the focused button marked, the system menu opened from the keyboard, the
# window's icons at every size with the class the desktop file names, and the Look Up window
# opened by Ctrl+L taking a clue at once, and the program's memory under Copy All and cut-off
# clipboard reads.
# Run on an X server of its own (on_x_server.sh): desktop_e2e.sh BIN_DIR X_PROBE
set -eu
bin_dir=$1
probe=$2
work=$(mktemp -d)
app_pid=
# The program keeps its settings here, so that every run starts as a first run does.
export XDG_CONFIG_HOME="$work/config"
wm_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/x_waits.sh"
window_named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
# The client rectangle of a window: sets X Y WIDTH HEIGHT. (xwininfo, where xdotool's position
# is off by the frame's border.)
geometry_of() {
    eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/X=\1/p
        s/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/Y=\1/p
        s/^ *Width: *\([0-9]*\)$/WIDTH=\1/p
        s/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}
# Where a colour lies in the main window (x y w h), or fails.
find_in_main() { geometry_of "$main"; "$probe" find "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"; }
colour_in() { "$probe" colours "$2" "$3" "$4" "$5" | grep -q "^$1 "; }
no_colour_in() { ! colour_in "$@"; }
close_function_offered() {
    # _MOTIF_WM_HINTS: flags, functions, decorations, ...; 0x20 is the close function.
    functions=$(xprop -id "$main" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
    [ $((functions & 32)) -ne 0 ]
}
close_function_withdrawn() { ! close_function_offered; }

# openbox, started on this display, manages every window from here on.
start_window_manager || fail "openbox did not start on $DISPLAY: $(cat "$work/openbox.log")"

# A dictionary long enough for a search to run for a while: four and a half million words of three
# letters, each of which a three-letter search examines (and finds: 18 MB of results, more than
# the X server takes in one piece).
awk 'BEGIN { srand(7); for (i = 0; i < 4500000; i++) { w = "";
    for (k = 0; k < 3; k++) w = w sprintf("%c", 65 + int(rand() * 26)); print w } }' \
    >"$work/words.txt"
"$bin_dir/letterloom-cli" dict build "$work/words.txt" -o "$work/LETRLOOM.BDC"
cp "$bin_dir/Letterloom" "$work/Letterloom"
cp -r "$bin_dir/Help" "$work/Help"
ln -s "$bin_dir/letterloom-clues.sqlite" "$work/letterloom-clues.sqlite"
# The thesaurus link opens nothing on this display: no browser is started.
mkdir "$work/no-browser"
printf '#!/bin/sh\nexit 0\n' >"$work/no-browser/xdg-open"
chmod +x "$work/no-browser/xdg-open"

PATH="$work/no-browser:$PATH" QT_QPA_PLATFORM=xcb "$work/Letterloom" &
app_pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Letterloom$' | head -n 1)
xdotool windowactivate --sync "$main"
wait_until focused_is "$main"
geometry_of "$main"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT

# 0. The window's icon comes small and large, for docks and scaled screens alike; its class is
#    the one the desktop file names, so that a dock ties the window to its launcher.
icons=$(xprop -len 100000000 -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 32 48 64 128 256; do
    case "$icons" in
    *"($size x $size)"*) ;;
    *) fail "the window has no $size-pixel icon: $icons" ;;
    esac
done
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$wm_class" "$(dirname "$0")/../../packaging/org.letterloom.Letterloom.desktop" ||
    fail "the desktop file does not name the window class '$wm_class'"

navy=000080
blue=0000ff

# 1. The hand cursor over the link: a white hand with a black outline in the top-left corner,
#    transparent elsewhere, hot spot (8, 1) at 32 pixels (4, 0) at 16.
link=$(find_in_main "$navy") || fail "the thesaurus link is not shown in navy"
set -- $link
link_x=$1 link_y=$2 link_w=$3 link_h=$4
xdotool mousemove $((link_x + link_w / 2)) $((link_y + link_h / 2))
wait_until colour_in "$blue" "$link_x" "$link_y" "$link_w" "$link_h" ||
    fail "the link does not turn blue under the pointer"
"$probe" cursor >"$work/cursor.txt"
read -r size _ hot_x hot_y <"$work/cursor.txt"
case "$size" in
32) [ "$hot_x $hot_y" = "8 1" ] || fail "32-pixel hot spot at $hot_x $hot_y" ;;
16) [ "$hot_x $hot_y" = "4 0" ] || fail "16-pixel hot spot at $hot_x $hot_y" ;;
*) fail "a cursor of $size pixels" ;;
esac
cat >"$work/hand.txt" <<'HAND'
ttttbbtttttttttt
tttbwwbttttttttt
tttbwwbttttttttt
tttbwwbttttttttt
tttbwwbttttttttt
tttbwwbbbttttttt
ttbbwwbwwbbbtttt
tbwbwwbwwbwwbbtt
bwwbwwwwwwwwbwbt
bwwbwwwwwwwwwwbt
bwwbwwwwwwwwwwwb
bwwbwwwwwwwwwwwb
bwwwwwwwwwwwwwwb
tbwwwwwwwwwwwwwb
tbwwwwwwwwwwwwbt
ttbwwwwwwwwwwwbt
HAND
# The picture in the top-left corner, the rest transparent.
awk -v size="$size" '{ row = $0; while (length(row) < size) row = row "t"; print row }
    END { row = ""; while (length(row) < size) row = row "t"; for (i = NR; i < size; i++) print row }' \
    "$work/hand.txt" >"$work/hand-expected.txt"
tail -n +2 "$work/cursor.txt" | cmp -s - "$work/hand-expected.txt" || {
    echo "cursor image:"; tail -n +2 "$work/cursor.txt"
    fail "the cursor is not the white hand with a black outline"
}

# 2. One move from the link to below the window: the link is navy again, not underlined blue.
xdotool mousemove $((link_x + link_w / 2)) $((main_y + main_h + 40))
wait_until no_colour_in "$blue" "$link_x" "$link_y" "$link_w" "$link_h" ||
    fail "the link stays hovered after the pointer left the window"
colour_in "$navy" "$link_x" "$link_y" "$link_w" "$link_h" || fail "the link is not navy again"

# Fusion's focus frame over the dialog's background: how the focused control shows.
focus=5990b3
focus_box() { find_in_main "$focus"; }

# 3. Pasting into a letter box, by Shift+Insert and by the middle button (the primary
#    selection): nothing arrives and the focus stays in the box.
xdotool key --delay 80 alt+s
wait_until focus_box || fail "the first letter box does not show the focus"
box=$(focus_box)
set -- $box
box_x=$1 box_y=$2 box_w=$3 box_h=$4
"$probe" colours $box >"$work/box-before.txt"
printf '1x' | xclip -selection clipboard
printf '1x' | xclip -selection primary
xdotool key --delay 80 shift+Insert
xdotool mousemove $((box_x + box_w / 2)) $((box_y + box_h / 2)) click 2
sleep 0.3
# The box looks as it did (the caret blinks, so it may take a moment to show the same again).
box_as_before() {
    "$probe" colours $box >"$work/box-after.txt"
    cmp -s "$work/box-before.txt" "$work/box-after.txt"
}
wait_until box_as_before || fail "pasted text reached a letter box"
[ "$(focus_box)" = "$box" ] || fail "the focus left the box after a paste"

# 4. A run withdraws the close function from the window's hints and puts it back after; the
#    close box (which openbox keeps showing) is ignored meanwhile. Three blank boxes over 4.5
#    million words of three letters: every word is found, which takes a while.
close_function_offered || fail "the close function is not offered before a run"
xdotool key --delay 80 space space space
# 7. The focus has moved on to List Words: a button's width of focus frame shows it.
wait_until sh -c "'$probe' find $focus $main_x $main_y $main_w $main_h | awk '{ exit !(\$3 > 2 * \$4) }'" ||
    fail "the focused List Words button is not marked"
# The pointer waits on openbox's close button, top right of the frame, to click as soon as the
# run has begun.
eval "$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)/frame_right=\2 frame_top=\3/p')"
xdotool mousemove $((main_x + main_w + frame_right - 12)) $((main_y - frame_top / 2))
xdotool key alt+l                     # List Words
wait_until close_function_withdrawn || fail "the close function stays offered during a run"
xdotool click 1
results=$(xdotool search --sync --onlyvisible --name '^Words Found$' | head -n 1)
xdotool search --onlyvisible --name '^Letterloom$' >/dev/null || fail "the close box closed the program during a run"
wait_until close_function_offered || fail "the close function is not offered again after the run"
# The hints changed in place: the same window, where it was.
[ "$(window_named '^Letterloom$')" = "$main" ] || fail "the main window was made anew for the hints"
geometry_of "$main"
[ "$X $Y $WIDTH $HEIGHT" = "$main_x $main_y $main_w $main_h" ] || fail "the main window moved for the hints"

# 10. Copy All of the four and a half million results, then clipboard reads cut off half way, as a reader
#     that is killed leaves them: the clipboard holds the text once, and no read keeps a copy of
#     its own, so the program grows by less than twice the text.
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }
xdotool windowactivate --sync "$results"
before=$(windows_of_app)
resident=$(rss)
xdotool mousemove --window "$results" 40 40 click 3
wait_until more_windows_than "$before"
xdotool key --delay 80 a
wait_until sh -c "xclip -o -selection clipboard | head -c 4 | grep -q '^[A-Z]'" || fail "Copy All copied nothing"
text=$(xclip -o -selection clipboard | wc -c)
[ "$text" -eq 18000000 ] || fail "Copy All copied $text bytes of 4.5 million words"
"$probe" abandon-clipboard 20 >"$work/pieces.txt"
grep -qvx 18000000 "$work/pieces.txt" || fail "the reads were not cut off: $(sort -u "$work/pieces.txt")"
grown=$(($(rss) - resident))
[ $((grown * 1024)) -lt $((2 * text)) ] ||
    fail "the program grew by $grown kB for $((text / 1024)) kB of text on the clipboard"
xdotool key --delay 80 Return
wait_until results_gone || fail "the results window does not close"

# 5. The about box opens centred over the main dialog, inside the work area, every time.
work_area=$(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,.*//')
centred_about() {
    about=$(window_named '^About Letterloom') || return 1
    [ -n "$about" ] || return 1
    geometry_of "$about"
    dx=$(((X + WIDTH / 2) - (main_x + main_w / 2)))
    dy=$(((Y + HEIGHT / 2) - (main_y + main_h / 2)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && [ "$X" -ge 0 ] && [ "$Y" -ge 0 ]
}
xdotool windowactivate --sync "$main"
for opening in $(seq 20); do
    before=$(windows_of_app)
    xdotool key --delay 50 alt+a
    wait_until more_windows_than "$before"
    wait_until centred_about || {
        echo "about box at $X $Y ${WIDTH}x$HEIGHT; main dialog at $main_x $main_y ${main_w}x$main_h"
        fail "opening $opening of the about box is not centred over the main dialog"
    }
    xdotool key --delay 50 Escape
    wait_until windows_are "$before"
done

# 6. The help window lies inside the work area, beside the main dialog; Escape and Ctrl+W close it.
xdotool key F1
help=$(xdotool search --sync --onlyvisible --name '^Letterloom Help$' | head -n 1)
inside_work_area() {
    geometry_of "$help"
    set -- $(echo "$work_area" | tr -d ' ')
    eval "$(xprop -id "$help" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)/l=\1 r=\2 t=\3 b=\4/p')"
    [ $((X - l)) -ge 0 ] && [ $((Y - t)) -ge 0 ] &&
        [ $((X + WIDTH + r)) -le 1280 ] && [ $((Y + HEIGHT + b)) -le 1024 ]
}
wait_until inside_work_area || fail "the help window reaches past the screen"
# Beside the main dialog, not over its boxes: the screen has room on either side for a narrower
# help window.
beside_main() {
    geometry_of "$help"
    [ $((X + WIDTH)) -le "$main_x" ] || [ "$X" -ge $((main_x + main_w)) ]
}
wait_until beside_main || fail "the help window covers the main dialog"
# Escape closes it, and so does Ctrl+W.
for keys in Escape ctrl+w; do
    xdotool windowactivate --sync "$help"
    xdotool key --delay 80 "$keys"
    wait_until sh -c "! xdotool search --onlyvisible --name '^Letterloom Help\$'" ||
        fail "$keys does not close the help window"
    kill -0 "$app_pid"
    if [ "$keys" = Escape ]; then
        xdotool windowactivate --sync "$main"
        xdotool key F1
        help=$(xdotool search --sync --onlyvisible --name '^Letterloom Help$' | head -n 1)
    fi
done

# 8. The system menu from the keyboard: Shift+F10 and the Menu key.
xdotool windowactivate --sync "$main"
for keys in shift+F10 Menu; do
    before=$(windows_of_app)
    xdotool key --delay 80 "$keys"
    wait_until more_windows_than "$before" || fail "$keys opens no menu"
    xdotool key --delay 80 Escape
    wait_until windows_are "$before"
done

# 9. Ctrl+L opens the Look Up window with the focus in its Clue field, so that a clue typed at
#    once lists its answers; one of them copies to the clipboard.
xdotool windowactivate --sync "$main"
printf 'none' | xclip -selection clipboard
xdotool key --delay 80 ctrl+l
look_up=$(xdotool search --sync --onlyvisible --name '^Look Up$' | head -n 1)
wait_until focused_is "$look_up" || fail "Ctrl+L leaves the focus outside the Look Up window"
xdotool type --delay 60 feline
# The keys come after the typing, so the list is filled when Tab reaches it; a list tabbed into
# selects its first row, which Home selects again should a key have gone astray.
xdotool key --delay 80 Tab
answer_copied() {
    xdotool key Home ctrl+c
    sleep 0.1
    xclip -o -selection clipboard | grep -qx '[A-Z][A-Z ]*'
}
wait_until answer_copied ||
    fail "no answer copied from the Look Up window: '$(xclip -o -selection clipboard)'"

echo "desktop: all checks passed"
