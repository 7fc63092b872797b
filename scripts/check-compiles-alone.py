#!/usr/bin/env python3
"""Checks that every source of a unity build compiles on its own, not only beside its neighbours:

    scripts/check-compiles-alone.py COMMANDS [FOLDER...]

COMMANDS is a compile_commands.json with one entry a source (per-file-compile-commands.py writes
it); the command of each source in one of the FOLDERs (of every source without them) runs with
-fsyntax-only, as many at once as there are processors. Prints what the compiler said of each
source that fails and exits 1 if any did."""

import concurrent.futures
import json
import os
import shlex
import subprocess
import sys


def syntax_only(entry):
    words = shlex.split(entry["command"])
    if "-o" in words:
        at = words.index("-o")
        del words[at : at + 2]
    run = subprocess.run(
        words + ["-fsyntax-only"], cwd=entry["directory"], capture_output=True, text=True, check=False
    )
    return entry["file"], run.returncode, run.stderr


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        entries = json.load(file)
    folders = [os.path.abspath(folder) + os.sep for folder in sys.argv[2:]]
    if folders:
        entries = [entry for entry in entries if entry["file"].startswith(tuple(folders))]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        for source, status, said in pool.map(syntax_only, entries):
            if status != 0:
                failed += 1
                print(f"{source} does not compile on its own:\n{said}", end="")
    if failed:
        print(f"compiled alone: {failed} of {len(entries)} sources failed")
        sys.exit(1)
    print(f"compiled alone: {len(entries)} sources clean")


if __name__ == "__main__":
    main()
