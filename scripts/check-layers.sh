#!/bin/sh
# The plain folders (and the command-line tool, built on them) include no Qt header and no
# header of the framework stand-in, the dialogs, the link control, the application or the
# resources: what they hold runs without a display.
set -eu
cd "$(dirname "$0")/.."

plain="src/base src/dictionary src/search src/lookup src/link_model tools"
# shellcheck disable=SC2086
hits=$(git ls-files $plain | grep -E '\.(h|cpp)$' |
       xargs grep -nE '^#include +(<Q|"(framework|ui|controls|app|res)/)' || true)
if [ -n "$hits" ]; then
    echo "plain code includes a Qt or dialog header:"
    echo "$hits"
    exit 1
fi
echo "layers: clean"
