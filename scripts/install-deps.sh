#!/bin/sh
# Installs the Debian packages that building, running and testing Letterloom need, when any is
# missing: with apt-get as root, otherwise by printing the command to run.
set -eu

packages="
    g++ clang libclang-rt-14-dev cmake ninja-build make pkgconf
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins libsqlite3-dev zlib1g-dev
    scowl
    fonts-liberation xvfb xauth xdotool xclip an wordplay
    openbox x11-utils libx11-dev libxfixes-dev dbus-daemon at-spi2-core python3-pyatspi
    librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream
    wordnet-base python3-xapian libaiksaurus-1.2-data dict-gcide
"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Letterloom needs these Debian packages. Install them with:" >&2
    echo "    sudo apt-get install -y$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends $missing
