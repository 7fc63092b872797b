#pragma once

#include <cstddef>

// Every weight of the clue solver's ranking, in one table. An answer's score is the sum of what
// each kind of evidence says of it (the best of each kind: two synonyms' worth is one synonym's),
// less its rarity (how uncommon the dictionary says it is). The figures were set on a
// development sample of published clues; they are comparable with each other, not with anything
// outside: a synonym is worth 10.

struct SolverWeights {
    // WordNet relations of the clue's entry: a synonym most, a kind of it less the farther down,
    // a broader term (Emblem: SYMBOL) about as much as a kind two levels down.
    double synonym = 10;
    double similar = 8;
    double similarTwoSteps = 5;
    double narrowerNearest = 9; // less narrowerPerLevel for each level down
    double narrowerPerLevel = 1.5;
    double broader = 6.5;
    double broaderTwoSteps = 3.5;
    double derived = 4;
    double sibling = 5;
    // Each rarer sense of the clue costs this much, up to the fifth.
    double perRarerSense = 0.5;
    int rarestSense = 4;
    // The head word's relations, when the clue of several words is no entry (Sly look: LEER,
    // a kind of look): a share of their worth, the definitions deciding.
    double headWordShare = 0.4;
    // A word that shares a meaning with the clue in the second thesaurus (Aiksaurus), whose
    // meanings are broad: less than a synonym, added to what WordNet says.
    double otherThesaurus = 5;
    // A word of the clue's own definitions (method, "a way of doing something": WAY), less for a
    // rarer sense.
    double definitionWord = 5;
    // One word of a clue of several: its synonyms and similar words, and the words of its
    // definitions (Atoll builder: CORAL, "an island consisting of a circular coral reef").
    double clueWord = 2.5;
    // The rest of a phrase around the clue's ___ blank (Taj ___: MAHAL): more than a synonym.
    double blank = 12;
    // The rest of a phrase that holds a word of the clue, where the phrase's definition holds
    // the clue's other words (Actress Turner: LANA): as much as a synonym; the rest of any phrase
    // with the word a clue names (Kind of monster: GILA) less.
    double phraseRest = 10;
    double phraseWith = 9;
    // The reverse dictionary: the best hit is worth this much, each place after it less by
    // log2(place + 1).
    double defined = 10;
    double definedWidened = 4;
    double definedBySynonym = 6;
    // The second reverse dictionary (GCIDE, the Webster 1913 text), placed as the first; nearly
    // as much as WordNet's, its definitions being as often what a setter had in mind.
    double definedInGcide = 9;
    // A word of GCIDE's definitions of the clue (its first word that fits most, each place after
    // less by log2(place + 1)), or of one of its words (Trumpeter swan: "an American swan (Olor
    // buccinator)", OLOR), where the pattern sets the answer's length.
    double gcideEntryWord = 6;
    double gcideClueWord = 4;
    // Besides: an entry whose definitions hold every word of the clue (Battery part: ANODE).
    double definedEvery = 4;
    // The answer in the clue's form (Kilns: OASTS) where the lemmas give way: this much more,
    // and an answer in another form this much less.
    double clueForm = 1.5;
    // Where the clue's word is a lemma as well (Tried, Tears), the answer in the clue's form
    // this much more, the lemmas keeping their place.
    double clueFormBeside = 0.75;
    // Evidence for a run of words at one end of the clue (a cryptic clue's definition) counts
    // this share of the whole clue's, more for a longer run.
    double definitionEndShare = 0.6;
    double definitionEndPerWord = 0.05;
    // A clue of few words is seldom cryptic: there a run at one end and the wordplay in the rest
    // count this share of what they would.
    std::size_t shortClueWords = 4;
    double shortClueCryptic = 1;
    // A cryptic clue's wordplay: the answer spelt by a run of its words rearranged, or hidden
    // in them, the definition at the other end deciding among those.
    double anagram = 12;
    double hidden = 7;
    // An abbreviation where the clue asks for one (School org.: PTA), which then also costs only
    // its list's rarity.
    double abbreviation = 4;
    // Rarity: a ranked word costs its rank divided by this; a word of no known rank, listed or
    // not, costs unranked (a phrase half that: phrases are seldom ranked).
    double rankDivisor = 40;
    double unranked = 3;
};

inline constexpr SolverWeights kSolverWeights{};

// The weights for a clue of so many words: a short clue's cryptic readings count less.
constexpr SolverWeights WeightsForClue(std::size_t words,
                                       const SolverWeights& weights = kSolverWeights) {
    SolverWeights forClue = weights;
    if (words <= weights.shortClueWords) {
        forClue.definitionEndShare *= weights.shortClueCryptic;
        forClue.definitionEndPerWord *= weights.shortClueCryptic;
        forClue.anagram *= weights.shortClueCryptic;
        forClue.hidden *= weights.shortClueCryptic;
    }
    return forClue;
}
