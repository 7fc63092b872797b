#!/bin/sh
# Checks letterloom-cli anagram against Debian's an, an established anagram generator, over the
# same words: the default dictionary plus the words A and I (which an needs to find what the
# lone-letter rule supplies). Each result is reduced to its sorted words; an's results with more
# than one single-letter word have no counterpart, since a lone letter comes only at the end.
# Exits 77 (skipped) when an is not installed.
set -eu
cli=$1
dictionary=$2
an=/usr/games/an
[ -x "$an" ] || { echo "an is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" dict dump "$dictionary" > "$work/words.txt"
printf 'A\nI\n' >> "$work/words.txt"

normalise() {
    perl -lane 'print join(" ", sort @F) if (grep { length($_) == 1 } @F) <= 1' | LC_ALL=C sort
}

for phrase in CROSSWORDS ANAGRAMMING PUZZLESOLVER; do
    "$an" -d "$work/words.txt" "$phrase" | normalise > "$work/an.txt"
    "$cli" anagram "$phrase" --dict "$dictionary" | normalise > "$work/ours.txt"
    if ! cmp -s "$work/an.txt" "$work/ours.txt"; then
        echo "$phrase: letterloom-cli and an disagree"
        diff "$work/an.txt" "$work/ours.txt" | head -20
        exit 1
    fi
    echo "$phrase: $(wc -l < "$work/ours.txt") combinations, the same as an's"
done
