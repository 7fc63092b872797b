#!/usr/bin/env python3
"""SQLite FTS5 against Xapian for the clue index: the same entries indexed by both, then timed.

    bench/retrieval_engines.py [--index FILE] [--clues FILE]

Reads the entries (a lemma, its definitions, its related words) from the clue index the build
made, writes them into a fresh FTS5 table (Porter stemmer, as the build does) and a fresh Xapian
database (English stemmer, definitions weighing twice the related words, as in the FTS5 query),
and prints each one's build time and size. With the development sample
../shared/clues/dev.tsv, it searches both for each clue of one to three words, among entries as
long as the answer, and prints the median time of a search and how often the answer is among
the first ten. The sample is for measurement only: nothing here keeps or copies it. Needs the
xapian module for Python (Debian's python3-xapian)."""

import argparse
import csv
import os
import re
import shutil
import sqlite3
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
STOP_WORDS = set("a an the of to in for on with by at as is it its or and be that this from s one "
                 "who what which some are was were into out up".split())
ORDINAL_BITS = 20  # a row's id is its lemma's letter count shifted left so far, or'd with an ordinal


def build_fts5(rows, path):
    started = time.perf_counter()
    database = sqlite3.connect(path, isolation_level=None)
    database.execute("PRAGMA journal_mode=OFF")
    database.execute("PRAGMA synchronous=OFF")
    database.execute("BEGIN")
    database.execute("CREATE VIRTUAL TABLE entries USING fts5(lemma UNINDEXED, definitions, "
                     "words, tokenize='porter unicode61')")
    database.executemany("INSERT INTO entries(rowid, lemma, definitions, words) "
                         "VALUES (?, ?, ?, ?)", rows)
    database.execute("INSERT INTO entries(entries) VALUES('optimize')")
    database.execute("COMMIT")
    database.execute("VACUUM")
    database.close()
    return time.perf_counter() - started, os.path.getsize(path)


def build_xapian(xapian, rows, path):
    started = time.perf_counter()
    written = xapian.WritableDatabase(path + ".partial", xapian.DB_CREATE_OR_OVERWRITE)
    generator = xapian.TermGenerator()
    generator.set_stemmer(xapian.Stem("english"))
    generator.set_stemming_strategy(xapian.TermGenerator.STEM_ALL)
    for rowid, lemma, definitions, words in rows:
        document = xapian.Document()
        generator.set_document(document)
        generator.index_text(definitions, 2)
        generator.increase_termpos()
        generator.index_text(words, 1)
        document.add_boolean_term("XL%d" % (rowid >> ORDINAL_BITS))
        document.set_data(lemma)
        written.add_document(document)
    written.commit()
    written.compact(path)
    written.close()
    shutil.rmtree(path + ".partial")
    size = sum(os.path.getsize(os.path.join(path, name)) for name in os.listdir(path))
    return time.perf_counter() - started, size


def clue_words(clue):
    words = (re.sub("[^a-z]", "", word) for word in re.split(r"[\s\-]+",
                                                             clue.lower().replace("'s", "")))
    return [word for word in words if word and word not in STOP_WORDS]


def search_both(xapian, fts5_path, xapian_path, clues):
    fts5 = sqlite3.connect(fts5_path)
    enquire = xapian.Enquire(xapian.Database(xapian_path))
    stem = xapian.Stem("english")
    figures = {"FTS5": [[], 0], "Xapian": [[], 0]}
    for row in clues:
        words = clue_words(row["clue"])
        if not words:
            continue
        answer = row["answer"].replace(" ", "").lower()
        letters = len(answer)

        def found(lemmas):
            return any(re.sub("[^a-z]", "", lemma) == answer for lemma in lemmas)

        started = time.perf_counter()
        hits = fts5.execute("SELECT lemma FROM entries WHERE entries MATCH ? AND rowid BETWEEN ? "
                            "AND ? ORDER BY bm25(entries, 0.0, 2.0, 1.0) LIMIT 10",
                            (" OR ".join('"%s"' % word for word in words),
                             letters << ORDINAL_BITS,
                             ((letters + 1) << ORDINAL_BITS) - 1)).fetchall()
        figures["FTS5"][0].append(time.perf_counter() - started)
        figures["FTS5"][1] += found(hit[0] for hit in hits)

        started = time.perf_counter()
        query = xapian.Query(xapian.Query.OP_OR, [xapian.Query(stem(word)) for word in words])
        enquire.set_query(xapian.Query(xapian.Query.OP_FILTER, query,
                                       xapian.Query("XL%d" % letters)))
        matches = enquire.get_mset(0, 10)
        figures["Xapian"][0].append(time.perf_counter() - started)
        figures["Xapian"][1] += found(match.document.get_data().decode() for match in matches)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--index", default=os.path.join(HERE, "..", "build", "dev", "bin",
                                                        "letterloom-clues.sqlite"))
    parser.add_argument("--clues", default=os.path.join(HERE, "..", "..", "shared", "clues",
                                                        "dev.tsv"))
    options = parser.parse_args()
    try:
        import xapian  # pylint: disable=import-outside-toplevel
    except ImportError:
        print("needs Xapian's Python module (Debian: python3-xapian): nothing to measure")
        return 0
    if not os.path.exists(options.index):
        print("no clue index at %s: build first" % options.index)
        return 0
    source = sqlite3.connect(options.index)
    rows = source.execute("SELECT rowid, lemma, definitions, words FROM entries").fetchall()
    source.close()
    with tempfile.TemporaryDirectory() as folder:
        fts5_path = os.path.join(folder, "entries.sqlite")
        xapian_path = os.path.join(folder, "entries.xapian")
        print("%d entries" % len(rows))
        for name, (seconds, size) in (("FTS5", build_fts5(rows, fts5_path)),
                                      ("Xapian", build_xapian(xapian, rows, xapian_path))):
            print("%-6s build %5.1f s, %6.1f MB" % (name, seconds, size / 1e6))
        if not os.path.exists(options.clues):
            print("no development sample at %s: no searches" % options.clues)
            return 0
        with open(options.clues, encoding="utf-8") as stream:
            clues = [r for r in csv.DictReader(stream, delimiter="\t")
                     if 1 <= len(r["clue"].split()) <= 3]
        for name, (times, top) in search_both(xapian, fts5_path, xapian_path, clues).items():
            print("%-6s search median %.2f ms, answer in the first ten for %d of %d clues"
                  % (name, 1000 * statistics.median(times), top, len(times)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
