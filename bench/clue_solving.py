#!/usr/bin/env python3
"""How well `letterloom-cli solve` answers published crossword clues, measured on the development
sample ../shared/clues/dev.tsv when it is there.

    bench/clue_solving.py [--cli PATH] [--dict FILE] [--clues FILE] [--limit N]

Runs `solve -` once a case, every clue a line (PATTERN, a tab, CLUE), and prints where the
answer stands in each list: first, among the first ten, for
  - American clues with every other letter known (the first, third and so on), as crossing
    answers give them;
  - cryptic clues whole, with their enumeration and every other letter;
  - American clues with their length alone; cryptic clues with their enumeration alone;
and how many American answers are in the list at all (every letter known), and the CPU time a
clue. The sample is for measurement only: nothing here keeps or copies it."""

import argparse
import csv
import os
import resource
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def every_other(answer):
    """The first, third, ... letters known; the rest unknown; spaces left out."""
    letters = answer.replace(" ", "")
    return "".join(c if i % 2 == 0 else "?" for i, c in enumerate(letters))


def enumeration(row):
    return "(" + row["enumeration"].replace("-", ",") + ")"


def pattern_for(row, known):
    answer = row["answer"]
    if known == "all":
        return answer
    if row["source"] == "nyt":
        return every_other(answer) if known else "?" * len(answer)
    letters = every_other(answer) if known else ""
    return letters + enumeration(row)


def solve(cli, dictionary, rows, known, limit):
    lines = "".join("%s\t%s\n" % (pattern_for(r, known), r["clue"].replace("\t", " "))
                    for r in rows)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    command = [cli, "solve", "-", "-n", str(limit)] + (["-d", dictionary] if dictionary else [])
    done = subprocess.run(command, input=lines,
                          capture_output=True, text=True, encoding="utf-8", errors="replace",
                          check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    # Each list ends with a blank line; answers are never blank.
    lists = [[]]
    for line in done.stdout.split("\n")[:-1]:
        if line:
            lists[-1].append(line)
        else:
            lists.append([])
    if done.stderr:
        sys.stderr.write(done.stderr[:2000])
    return lists[:len(rows)], cpu, after.ru_maxrss


def place(answer, american, lines):
    for i, line in enumerate(lines):
        if (line.replace(" ", "") if american else line) == answer:
            return i
    return None


def percent(part, whole):
    return "%5.1f %% (%d of %d)" % (100.0 * part / whole if whole else 0.0, part, whole)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default=os.path.join(HERE, "..", "build", "dev", "bin",
                                                      "letterloom-cli"))
    parser.add_argument("--dict", default="", help="a dictionary other than the default one")
    parser.add_argument("--clues", default=os.path.join(HERE, "..", "..", "shared", "clues",
                                                        "dev.tsv"))
    parser.add_argument("--limit", type=int, default=0, help="at most this many clues a source")
    options = parser.parse_args()
    if not os.path.exists(options.clues):
        print("no development sample at %s: nothing to measure" % options.clues)
        return 0
    with open(options.clues, encoding="utf-8") as stream:
        rows = list(csv.DictReader(stream, delimiter="\t"))
    by_source = {}
    for row in rows:
        by_source.setdefault(row["source"], []).append(row)
    if options.limit:
        by_source = {s: r[:options.limit] for s, r in by_source.items()}
    cases = (("nyt, every other letter", "nyt", True),
             ("cryptic, enumeration and every other letter", "guardian", True),
             ("nyt, length alone", "nyt", False),
             ("cryptic, enumeration alone", "guardian", False),
             ("nyt, in the list (every letter known)", "nyt", "all"))
    for name, source, known in cases:
        chosen = by_source.get(source, [])
        lists, cpu, rss = solve(options.cli, options.dict, chosen, known, 10)
        first = ten = 0
        for row, lines in zip(chosen, lists):
            at = place(row["answer"], source == "nyt", lines)
            first += at == 0
            ten += at is not None
        print("%-45s first %s   first ten %s   %.1f ms a clue, %d MB" % (
            name + ":", percent(first, len(chosen)), percent(ten, len(chosen)),
            1000.0 * cpu / max(1, len(chosen)), rss // 1024))
        sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
