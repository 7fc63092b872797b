#!/bin/sh
# Runs a command on an X server of its own: Xvfb at 1280x1024, on a display number the server
# itself finds free (one whose lock, socket file and abstract socket are all unclaimed, even by
# a server this /tmp cannot see), ended and waited for before the next test starts its own.
# on_x_server.sh COMMAND [ARG...]
set -eu
work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$work/display"
# The server writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
read -r number <"$work/display" || true
if [ -z "${number:-}" ]; then
    echo "Xvfb did not start: $(cat "$work/server.log")"
    exit 1
fi
set +e
env -u XAUTHORITY DISPLAY=":$number" "$@"
status=$?
set -e
exit "$status"
