#!/usr/bin/env python3
"""The compile commands of a unity build, one a source file, as clang-tidy reads them:

    scripts/per-file-compile-commands.py BUILD OUTPUT

BUILD's compile_commands.json names the files that stand for several sources each; every
source they include gets their command, compiled on its own, so that a file that builds only
beside its neighbours fails the check. OUTPUT is the folder to write compile_commands.json in."""

import json
import os
import re
import sys


def main():
    build, output = sys.argv[1], sys.argv[2]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    split = []
    for entry in entries:
        unity = entry["file"]
        if "/Unity/unity_" not in unity:
            split.append(entry)
            continue
        with open(unity, encoding="utf-8") as file:
            sources = re.findall(r'^#include "([^"]+)"$', file.read(), re.MULTILINE)
        head, compiled = entry["command"].rsplit(" -c ", 1)
        if compiled != unity:
            sys.exit("per-file-compile-commands: cannot read the command for " + unity)
        for source in sources:
            split.append(dict(entry, file=source, command=head + " -c " + source))
    os.makedirs(output, exist_ok=True)
    with open(os.path.join(output, "compile_commands.json"), "w", encoding="utf-8") as file:
        json.dump(split, file, indent=1)


if __name__ == "__main__":
    main()
