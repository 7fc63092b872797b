#!/usr/bin/env python3
"""How well letterloom-cli synonyms answers definition clues, measured on the development sample
../shared/clues/dev.tsv when it is there.

    bench/clue_lookups.py [--cli PATH] [--clues FILE] [--limit N]

For each clue of one to three words (a definition, as "Seed covering" ARIL), runs
`synonyms CLUE --pattern P -n 10`, P the answer's length (?????, as an American grid gives it,
where a phrase's spaces are not counted) or its enumeration ((4,5), as a cryptic gives it), and
prints how often the answer is among the ten words offered: for all such clues, and for clues of
one word. The sample is for measurement only: nothing here keeps or copies it."""

import argparse
import csv
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def pattern_for(row):
    if row["source"] == "nyt":
        return "?" * len(row["answer"])
    return "(" + row["enumeration"].replace("-", ",") + ")"


def percent(part, whole):
    return "%5.1f %% (%d of %d)" % (100.0 * part / whole if whole else 0.0, part, whole)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default=os.path.join(HERE, "..", "build", "dev", "bin",
                                                      "letterloom-cli"))
    parser.add_argument("--clues", default=os.path.join(HERE, "..", "..", "shared", "clues",
                                                        "dev.tsv"))
    parser.add_argument("--limit", type=int, default=0, help="at most this many clues")
    options = parser.parse_args()
    if not os.path.exists(options.clues):
        print("no development sample at %s: nothing to measure" % options.clues)
        return 0
    with open(options.clues, encoding="utf-8") as stream:
        rows = [r for r in csv.DictReader(stream, delimiter="\t")
                if 1 <= len(r["clue"].split()) <= 3]
    if options.limit:
        rows = rows[:options.limit]
    top = top_one = one = 0
    times = []
    for row in rows:
        started = time.perf_counter()
        done = subprocess.run([options.cli, "synonyms", "--pattern", pattern_for(row), "-n", "10",
                               "--", row["clue"]], capture_output=True, text=True,
                              encoding="latin-1", check=False)
        times.append(time.perf_counter() - started)
        lines = done.stdout.split("\n")[:10]
        answer = row["answer"]
        if row["source"] == "nyt":
            hit = any(line.replace(" ", "") == answer for line in lines)
        else:
            hit = answer in lines
        single = len(row["clue"].split()) == 1
        top += hit
        one += single
        top_one += hit and single
    times.sort()
    print("clues of one to three words, answer in the first ten: %s" % percent(top, len(rows)))
    print("clues of one word, answer in the first ten:          %s" % percent(top_one, one))
    print("median time a process: %.1f ms" % (1000 * times[len(times) // 2] if times else 0))
    return 0


if __name__ == "__main__":
    sys.exit(main())
