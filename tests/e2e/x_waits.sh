# What the end-to-end scripts ask of the X server while they drive Letterloom (sourced; the
# caller sets app_pid): waiting for a state, and the program's windows.

# Waits, up to ten seconds, until the command succeeds.
wait_until() {
    tries=200
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "timed out waiting for: $*"; return 1; }
        sleep 0.05
    done
}
# Starts openbox on the display and waits until it manages it (sets wm_pid); an openbox that
# could not open a display the server had only just announced, as happens on a loaded machine,
# is started again, up to three times.
start_window_manager() {
    for attempt in 1 2 3; do
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        if wait_until sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
            return 0
        fi
        echo "openbox did not start (attempt $attempt): $(cat "$work/openbox.log")"
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        sleep 0.5
    done
    return 1
}
windows_of_app() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows_of_app)" -gt "$1" ]; }
windows_are() { [ "$(windows_of_app)" -eq "$1" ]; }
focused_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
results_gone() { ! xdotool search --onlyvisible --name '^Words Found$'; }
