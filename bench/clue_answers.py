#!/usr/bin/env python3
"""How well letterloom-cli answers published crossword clues: coverage, ranking and enumerated
anagrams, measured on the development sample ../shared/clues/dev.tsv when it is there.

    bench/clue_answers.py [--cli PATH] [--dict FILE] [--clues FILE] [--anagrams N]

Prints, for the sample's answers:
  - one-word answers in the list (British cryptics and American entries without breaks apart),
    and multi-word answers found with their enumeration;
  - the answer among the first ten of `find --sort common` with every other letter known from
    the second on, as crossing answers give them;
  - for multi-word cryptic answers of up to 15 letters, where the answer stands in
    `anagram LETTERS --pattern ENUM --sort common`: first, among the first ten.
The sample is for measurement only: nothing here keeps or copies it."""

import argparse
import csv
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cli, arguments, stdin=None):
    done = subprocess.run([cli] + arguments, input=stdin, capture_output=True, text=True,
                          encoding="latin-1", check=False)
    return done.stdout


def answers_of(cli, dictionary, patterns, extra=()):
    """The answers to each pattern, read from standard input in one run, one list a pattern."""
    output = run(cli, ["find", "-d", dictionary, *extra], "\n".join(patterns) + "\n")
    # Each answer on a line of its own; one blank line between the answers of two patterns.
    lists = [[]]
    for line in output[:-1].split("\n") if output.endswith("\n") else []:
        if line:
            lists[-1].append(line)
        else:
            lists.append([])
    lists += [[] for _ in range(len(patterns) - len(lists))]
    return lists[:len(patterns)]


def holds(lines, answer, american):
    """Whether the answer is among the lines; an American entry (ATALOSS), which has no breaks,
    is found by a phrase printed with its spaces (AT A LOSS)."""
    if not american:
        return answer in lines
    return any(line.replace(" ", "") == answer for line in lines)


def spaced(answer, enumeration):
    """The answer as find prints it: its words separated by single spaces."""
    return " ".join(answer.replace("-", " ").split())


def every_other_known(answer):
    """Every other letter known from the second on: C?O?S?O?D; the spaces kept."""
    out = []
    k = 0
    for c in answer:
        if c == " ":
            out.append(" ")
            continue
        out.append(c if k % 2 == 1 else "?")
        k += 1
    return "".join(out)


def percent(part, whole):
    return "%5.1f %% (%d of %d)" % (100.0 * part / whole if whole else 0.0, part, whole)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default=os.path.join(HERE, "..", "build", "dev", "bin",
                                                      "letterloom-cli"))
    parser.add_argument("--dict", default=None)
    parser.add_argument("--clues", default=os.path.join(HERE, "..", "..", "shared", "clues",
                                                        "dev.tsv"))
    parser.add_argument("--anagrams", type=int, default=400,
                        help="at most this many enumerated anagrams (each a process)")
    options = parser.parse_args()
    if not os.path.exists(options.clues):
        print("no development sample at %s: nothing to measure" % options.clues)
        return 0
    dictionary = options.dict or os.path.join(os.path.dirname(options.cli), "LETRLOOM.BDC")
    with open(options.clues, encoding="utf-8") as stream:
        rows = list(csv.DictReader(stream, delimiter="\t"))

    one_british = [r["answer"] for r in rows if r["source"] == "guardian" and " " not in r["answer"]]
    american = [r["answer"] for r in rows if r["source"] == "nyt"]
    multi = [spaced(r["answer"], r["enumeration"]) for r in rows
             if r["source"] == "guardian" and " " in r["answer"]]

    print("dictionary: %s" % dictionary)
    listed = set()
    for name, answers, breakless in (("one-word answers (cryptic)", one_british, False),
                                     ("American entries, no breaks", american, True),
                                     ("multi-word answers, enumerated", multi, False)):
        # A one-word cryptic answer's enumeration says it has no break.
        patterns = [a + "(%d)" % len(a) if not breakless and " " not in a else a for a in answers]
        found = answers_of(options.cli, dictionary, patterns)
        held = [answer for answer, lines in zip(answers, found) if holds(lines, answer, breakless)]
        listed.update(held)
        print("%-40s %s" % (name + " in the list:", percent(len(held), len(answers))))

    everything = one_british + american + multi
    breakless = [False] * len(one_british) + [True] * len(american) + [False] * len(multi)
    # A cryptic's solver knows the enumeration; an American one only the length.
    patterns = [every_other_known(a) + ("(%d)" % len(a) if not american and " " not in a else "")
                for a, american in zip(everything, breakless)]
    found = answers_of(options.cli, dictionary, patterns, ("--sort", "common", "-n", "10"))
    top = [answer for answer, lines, american in zip(everything, found, breakless)
           if holds(lines, answer, american)]
    print("%-40s %s" % ("first ten, every other letter known:", percent(len(top), len(everything))))
    print("%-40s %s" % ("  of the answers in the list:",
                        percent(len(top), sum(1 for a in everything if a in listed))))

    sys.stdout.flush()
    anagrams = [r for r in rows if r["source"] == "guardian" and " " in r["answer"]
                and len(r["answer"].replace(" ", "")) <= 15][:options.anagrams]
    first = ten = 0
    for row in anagrams:
        answer = spaced(row["answer"], row["enumeration"])
        letters = answer.replace(" ", "")
        enumeration = "(" + ",".join(str(len(w)) for w in answer.split()) + ")"
        lines = run(options.cli, ["anagram", letters, "--pattern", enumeration, "--sort",
                                  "common", "-d", dictionary]).split("\n")
        if lines and lines[0] == answer:
            first += 1
        if answer in lines[:10]:
            ten += 1
    print("%-40s %s" % ("enumerated anagram, the answer first:", percent(first, len(anagrams))))
    print("%-40s %s" % ("enumerated anagram, among the first ten:", percent(ten, len(anagrams))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
