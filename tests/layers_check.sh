#!/bin/sh
# scripts/check-layers.sh over a copy of the tree outside any git checkout: the tree as it is
# passes, and an include that crosses a layer the wrong way fails it, whichever way it is
# written (quotes, angle brackets, a relative path), in a file of its own that git never saw.
# layers_check.sh SOURCE_DIR
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$root/scripts/check-layers.sh" "$work/scripts/"
cp -r "$root/src" "$root/tools" "$work/"
"$work/scripts/check-layers.sh" >"$work/out.txt" 2>&1 ||
    { echo "FAIL: the tree as it is does not pass: $(cat "$work/out.txt")"; exit 1; }
while IFS='|' read -r file include; do
    printf '%s\n' "$include" >"$work/$file"
    if "$work/scripts/check-layers.sh" >"$work/out.txt" 2>&1; then
        echo "FAIL: $file holding $include passes"
        exit 1
    fi
    grep -q "$file" "$work/out.txt" || { echo "FAIL: the report does not name $file"; exit 1; }
    rm "$work/$file"
done <<'PLANTED'
src/dictionary/planted.cpp|#include "ui/solver_dlg.h"
src/search/planted.h|#include <ui/solver_dlg.h>
src/lookup/planted.cpp|#include "../ui/look_up_dlg.h"
src/base/planted.cpp|#include <QString>
tools/planted.cpp|#include "framework/wnd.h"
src/framework/planted.cpp|#include "res/resource.h"
src/res/planted.cpp|#include "ui/solver_dlg.h"
src/controls/planted.cpp|#include "../app/solver_app.h"
src/ui/planted.cpp|#include <app/solver_app.h>
PLANTED
echo "layers: every planted include is caught"
