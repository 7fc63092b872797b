#pragma once

// What a source of the clue solver says of one answer: which source found it, through what
// (a relation of the clue's entry and the sense it comes from, a place among the reverse
// dictionary's hits, a run of the clue's words it rearranges), and why, in words. Evidence is
// plain data: the ranking (answer_ranking.h) alone turns it into a score.

#include "lookup/thesaurus.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class EvidenceSource {
    Relation,         // a related word of the clue's entry (synonym, kind of it...)
    FartherRelation,  // a word two steps from the clue's entry
    HeadRelation,     // a related word of the clue's head word, the clue being no entry
    DefinitionWord,   // a word of the clue's own definitions
    OtherThesaurus,   // shares a meaning with the clue in the Aiksaurus thesaurus
    Blank,            // fills the clue's ___ blank in a phrase
    PhraseRest,       // the rest of a phrase that holds a clue word, defined by the others
    PhraseWith,       // the rest of a phrase that holds the word a clue names (Kind of monster)
    ClueWord,         // a synonym of one word of the clue, or a word of its definitions
    Defined,          // the reverse dictionary: its definition uses the clue's words
    DefinedWidened,   // ... uses words near the clue's
    DefinedBySynonym, // ... uses the clue's synonyms
    DefinedEvery,     // ... uses every word of the clue
    DefinedInGcide,   // the second reverse dictionary's (GCIDE's) definition uses them
    Anagram,          // spelt by a run of the clue's words rearranged
    IndicatedAnagram, // ... a word beside the run saying so (Queries resolved: ESQUIRE)
    Hidden,           // spelt inside consecutive words of the clue
    Charade,          // built of pieces the clue's words give (EVERT + ON, P in ARTY)
    Abbreviation,     // an abbreviation, where the clue asks for one (School org.)
    GcideWord,        // a word of GCIDE's definitions of the clue, or of one of its words
    SaidTogether,     // words that fit, said one after the other in a definition (wind force)
    ListedPhrase,     // a phrase of the list, where the others that fit are chance pairings
    BlankSaid,        // fills the clue's ___ blank as a definition says the words around it
    Fits,             // fits the letters known, nothing more
};

struct Evidence {
    std::string answer; // capitals, a space between a phrase's words
    EvidenceSource source = EvidenceSource::Fits;
    // The relation sources: how the answer is related, how far, and from which sense of the
    // clue (0 the commonest; WordNet orders a word's senses by how often they are met).
    Relation relation = Relation::Synonym;
    int levels = 1;
    int sense = 0;
    // The reverse dictionary: the answer's place among the hits that fit, 0 the best; a word of
    // a definition's text: its place among those of the text that fit.
    std::size_t place = 0;
    // Found for a run of the clue's words at one end (a cryptic clue's definition), not for the
    // whole clue: how many words the run has; 0 for the whole clue.
    std::size_t definitionWords = 0;
    std::size_t definitionFirst = 0; // and where the run starts
    // The lemma the answer is a form of, when it was given the clue's form (Kilns: OASTS, kiln).
    std::string formOf;
    // The entry the answer is short for, when the clue asks for an abbreviation (Norms: Abbr.:
    // STDS, short for STANDARDS): the rest of the evidence is that entry's.
    std::string shortFor;
    std::string reason; // why, in words, for --explain
    // The reverse dictionary, for the whole clue: the lemma whose definition found it, which
    // explains it.
    std::string definedBy;
};

// A source's evidence with its reason, the rest as a plain find.
inline Evidence Found(std::string answer, EvidenceSource source, std::string reason = {}) {
    Evidence evidence;
    evidence.answer = std::move(answer);
    evidence.source = source;
    evidence.reason = std::move(reason);
    return evidence;
}

// Words of the clue as a reason quotes them: ‘listen’.
inline std::string Quoted(std::string_view words) {
    return "\u2018" + std::string(words) + "\u2019";
}
