#pragma once

// Every weight of the clue solver's ranking, in one table. An answer's score is the sum of what
// each kind of evidence says of it (the best of each kind: two synonyms' worth is one synonym's),
// less its rarity (how uncommon the dictionary says it is). The figures were tuned on a
// development sample of published clues (bench/tune_solver_weights.cpp, one weight at a time,
// kept where more answers came first or among the first ten on clues it was not tuned on too);
// they are comparable with each other, not with anything outside. A synonym is worth less than
// its place suggests: a synonym of the clue is met by the reverse dictionary as well, and the
// kinds add up.

struct SolverWeights {
    // WordNet relations of the clue's entry: a similar word (an adjective's) and a broader term
    // (Emblem: SYMBOL) most, a kind of it less the farther down, never so much two levels down
    // as a synonym (the tuning keeps that order).
    double synonym = 5.75;
    double similar = 12.88;
    double similarTwoSteps = 5;
    double narrowerNearest = 6.5; // less narrowerPerLevel for each level down
    double narrowerPerLevel = 0.7;
    double broader = 10.465;
    double broaderTwoSteps = 1;
    double derived = 2;
    double sibling = 4.25;
    // Each rarer sense of the clue costs this much, up to the fifth.
    double perRarerSense = 1;
    int rarestSense = 4;
    // The head word's relations, when the clue of several words is no entry (Sly look: LEER,
    // a kind of look): a share of their worth, the definitions deciding.
    double headWordShare = 0.1;
    // A word that shares a meaning with the clue in the second thesaurus (Aiksaurus), added to
    // what WordNet says.
    double otherThesaurus = 7;
    // A word of the clue's own definitions (method, "a way of doing something": WAY), less for a
    // rarer sense.
    double definitionWord = 6.6125;
    // One word of a clue of several: its synonyms and similar words, and the words of its
    // definitions (Atoll builder: CORAL, "an island consisting of a circular coral reef").
    double clueWord = 1.2;
    // The rest of a phrase around the clue's ___ blank (Taj ___: MAHAL): more than any relation.
    double blank = 24;
    // The rest of a phrase that holds a word of the clue, where the phrase's definition holds
    // the clue's other words (Actress Turner: LANA); the rest of any phrase with the word a clue
    // names (Kind of monster: GILA).
    double phraseRest = 14;
    double phraseWith = 18;
    // The reverse dictionary: the best hit is worth this much, each place after it less by
    // log2(place + 1).
    double defined = 8.5;
    double definedWidened = 4;
    double definedBySynonym = 6;
    // The second reverse dictionary (GCIDE, the Webster 1913 text), placed as the first; about
    // as much as WordNet's, its definitions being as often what a setter had in mind.
    double definedInGcide = 9;
    // A word of GCIDE's definitions of the clue (its first word that fits most, each place after
    // less by log2(place + 1)), or of one of its words (Trumpeter swan: OLOR, the swan's genus
    // named in the definition of trumpeter), where the pattern sets the answer's length.
    double gcideEntryWord = 3.45;
    double gcideClueWord = 2.254;
    // Besides: an entry whose definitions hold every word of the clue (Battery part: ANODE).
    double definedEvery = 5.6;
    // The answer in the clue's form (Kilns: OASTS) where the lemmas give way: this much more,
    // and an answer in another form this much less.
    double clueForm = 1.05;
    // Where the clue's word is a lemma as well (Tried, Tears), the answer in the clue's form
    // this much more, the lemmas keeping their place.
    double clueFormBeside = 1.05;
    // Evidence for a run of words at one end of the clue (a cryptic clue's definition) counts
    // this share of the whole clue's, more for a longer run.
    double definitionEndShare = 0.6;
    double definitionEndPerWord = 0.01225;
    // A cryptic clue's wordplay: the answer spelt by a run of its words rearranged, or hidden
    // in them, the definition at the other end deciding among those.
    double anagram = 12;
    double hidden = 9.8;
    // An anagram with a word beside its run that says the letters are mixed up, besides.
    double indicatedAnagram = 12;
    // ... or built of pieces its other words give, side by side or one inside another.
    double charade = 8;
    // An abbreviation where the clue asks for one (School org.: PTA), which then also costs only
    // its list's rarity.
    double abbreviation = 4;
    // An abbreviation short for an entry the clue suggests (Norms: Abbr.: STDS, standards): this
    // share of what the entry's evidence is worth.
    double shortForShare = 0.8;
    // An answer of several words that a definition says together (Measured by Beaufort: WIND
    // FORCE), where the entries that fit are mostly words side by side.
    double saidTogether = 6;
    // A phrase of the list that fits, where the others that fit are mostly words side by side.
    double listedPhrase = 8;
    // The clue's ___ blank filled with an entry that fits, the words on either side of it said
    // so in a definition (___ time (never): AT NO, "at no time in the past or future").
    double blankSaid = 10;
    // Rarity: a ranked word costs its rank divided by this; a word of no known rank, listed or
    // not, costs unranked, more than the rarest ranked word (a phrase half that: phrases are
    // seldom ranked).
    double rankDivisor = 52.9;
    double unranked = 13.8;
};

inline constexpr SolverWeights kSolverWeights{};
