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
windows_of_app() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows_of_app)" -gt "$1" ]; }
windows_are() { [ "$(windows_of_app)" -eq "$1" ]; }
focused_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
results_gone() { ! xdotool search --onlyvisible --name '^Words Found$'; }
