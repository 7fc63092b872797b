#!/bin/sh
# Unpacks the Debian package that make package built (the .deb given) into a scratch root, and
# checks that it is whole: the program with its dictionary and help book together, the links in
# /usr/bin, the installed letterloom-cli finding words in the installed dictionary, computed
# dependencies on Qt's runtime, and the desktop entry, metainfo and package passing their
# validators.
set -eu
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

[ -f "$deb" ] || fail "no package $deb"
echo "checking $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in opt/letterloom/Letterloom opt/letterloom/LETRLOOM.BDC opt/letterloom/Help/index.htm \
            usr/bin/letterloom-cli usr/share/man/man1/letterloom-cli.1.gz \
            usr/share/icons/hicolor/scalable/apps/org.letterloom.Letterloom.svg \
            usr/share/icons/hicolor/16x16/apps/org.letterloom.Letterloom.png \
            usr/share/icons/hicolor/256x256/apps/org.letterloom.Letterloom.png \
            usr/share/doc/letterloom/copyright \
            usr/share/bash-completion/completions/letterloom-cli; do
    [ -e "$root/$file" ] || fail "$file is missing"
done
[ "$(readlink "$root/usr/bin/letterloom")" = /opt/letterloom/Letterloom ] ||
    fail "/usr/bin/letterloom does not lead to /opt/letterloom/Letterloom"

# The installed tool finds the installed dictionary from where it lies.
found=$("$root/usr/bin/letterloom-cli" find 'c?t')
echo "$found" | grep -qx CAT || fail "the installed letterloom-cli found no CAT: $found"
"$root/usr/bin/letterloom-cli" anagram loom | grep -qx "LOOM" ||
    fail "the installed letterloom-cli found no anagram LOOM"
echo "installed letterloom-cli: c?t gives $(echo "$found" | wc -l) words"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    echo "$depends" | grep -q "$package" || fail "Depends lacks $package: $depends"
done

desktop-file-validate "$root/usr/share/applications/org.letterloom.Letterloom.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net \
    "$root/usr/share/metainfo/org.letterloom.Letterloom.metainfo.xml" > "$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
lintian --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || true
if grep -q '^E:' "$work/lintian.log"; then
    grep '^[EW]:' "$work/lintian.log"
    fail "lintian reports errors"
fi
echo "desktop-file-validate, appstreamcli and lintian: no errors"
