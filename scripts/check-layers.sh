#!/bin/sh
# Each layer includes only the layers below it. The plain folders (and the command-line tool,
# built on them) include no Qt header and no header of the framework stand-in, the dialogs, the
# link control, the application or the resources: what they hold runs without a display. The
# framework knows nothing of the program written on it; the resources are data for the
# framework; the dialogs reach the application object only through the framework.
set -eu
cd "$(dirname "$0")/.."

status=0
# check FOLDERS PATTERN WHY: no file of the folders includes a header the pattern matches, the
# files as they lie (tracked or not, in a checkout or not), the header named with quotes or angle
# brackets, from its folder or by a relative path ("../ui/x.h").
check() {
    # shellcheck disable=SC2086
    hits=$(find $1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
           xargs -0 grep -nE "^#include +($2)" || true)
    if [ -n "$hits" ]; then
        echo "$3:"
        echo "$hits"
        status=1
    fi
}

# A header of a layer, however it is named: "ui/x.h", <ui/x.h>, "../ui/x.h".
layer() { echo "[\"<](\\.\\./)*($1)/"; }
check "src/base src/dictionary src/search src/lookup src/command_line src/link_model tools" \
      "<Q|$(layer 'framework|ui|controls|app|res')" "plain code includes a Qt or dialog header"
check "src/framework" "$(layer 'ui|controls|app|res')" "the framework includes the program's headers"
check "src/res" "$(layer 'ui|controls|app')" "the resources include the program's code"
check "src/controls" "$(layer 'ui|app|res')" "the link control includes the program's dialogs"
check "src/ui" "$(layer 'app')" "the dialogs include the application object"

[ "$status" -eq 0 ] && echo "layers: clean"
exit "$status"
