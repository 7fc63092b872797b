#pragma once

// The clue solver's sources of evidence, each a function from what the clue says to the answers
// it suggests (evidence.h): WordNet's relations of the clue as an entry, the words of its own
// definitions, the words two steps away, its head word's relations, the rest of a phrase around
// a ___ blank, and the reverse dictionary's entries whose definitions use the clue's words. The
// cryptic sources (anagrams, hidden words) are cryptic_sources.h's. Answers are not yet checked
// against the pattern: the caller keeps those that fit.

#include "lookup/aiksaurus.h"
#include "lookup/clue_index.h"
#include "lookup/evidence.h"
#include "lookup/parsed_clue.h"
#include "lookup/thesaurus.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every source may consult.
struct SourceContext {
    Thesaurus& thesaurus;
    WordNetDatabase& database;
    ClueIndex* index = nullptr;                    // none: no reverse dictionary, no phrases
    const AiksaurusThesaurus* aiksaurus = nullptr; // none: WordNet's relations alone
    ClueIndex* gcide = nullptr; // the second reverse dictionary, when its index is built
    // The reverse dictionary reads only entries of these many letters.
    std::size_t fewest = 0;
    std::size_t most = SIZE_MAX;
    // Where the searches of the clue's own words read longer entries too (for the abbreviations
    // that fit to be short for), the most letters the others read.
    std::size_t othersMost = SIZE_MAX;
    // Whether an answer may be offered at all (fits the letters known); places among the reverse
    // dictionary's hits are counted among those that may.
    std::function<bool(const std::string&)> fits;
    // The letter every answer that fits begins with, when the letters known tell it; else 0.
    char first = 0;
    // How common an answer is (kNotListedRank for one the dictionary lacks); unset: unknown.
    Commonness commonness;
};

// A WordNet lemma (or a related word in capitals) as an answer: capitals, a single space for
// each run of spaces, underscores and hyphens, apostrophes and full stops dropped; none when it
// holds anything else (digits, slashes).
std::optional<std::string> AnswerText(std::string_view lemma);
// An answer as WordNet's lemma: lower case, '_' for spaces.
std::string LemmaOf(std::string_view answer);

// The ways the words may be written as an entry: spaced, hyphened (self-destruct), joined
// (hoarfrost), or, for one word, the phrases it spells (ataloss: at_a_loss). None for a clue
// with a blank: its words say what is around the answer.
std::vector<std::string> EntryForms(const ParsedClue& clue, std::string_view spaced,
                                    SourceContext& context);

// The related words of the entries, kinds of them down to three levels (at most levels). Adds to
// synonyms the single-word synonyms and similar words, whose definitions are searched too.
void AddRelations(const std::vector<std::string>& entries, int levels, std::string_view shown,
                  SourceContext& context, std::vector<Evidence>& evidence,
                  std::vector<std::string>* synonyms);
// The words that share a meaning with the entries in the second thesaurus, when there is one.
void AddOtherThesaurus(const std::vector<std::string>& entries, SourceContext& context,
                       std::vector<Evidence>& evidence);
// The words two steps from the entries.
void AddFartherRelations(const std::vector<std::string>& entries, std::string_view shown,
                         SourceContext& context, std::vector<Evidence>& evidence);
// The head word's relations, for a clue of several words that is no entry.
void AddHeadRelations(const ParsedClue& clue, SourceContext& context,
                      std::vector<Evidence>& evidence);
// The words of the entries' own definitions that are lemmas of the sense's part of speech.
void AddDefinitionWords(const std::vector<std::string>& entries, SourceContext& context,
                        std::vector<Evidence>& evidence);
// The words of the second dictionary's (GCIDE's) definitions of the entries and of each of the
// clue words (words of the clue's span when it has several), in their order, where the answer's
// length is known (so few of a definition's words fit) and the dictionary lists them: levels 0
// for an entry's, 1 for a word's.
void AddGcideWords(const std::vector<std::string>& entries,
                   const std::vector<std::string>& clueWords, SourceContext& context,
                   std::vector<Evidence>& evidence);
// For a clue of several words, each word's synonyms and similar words and the lemmas of its
// definitions.
void AddClueWords(const ParsedClue& clue, SourceContext& context, std::vector<Evidence>& evidence);
// The rest of a phrase the words around the clue's blank begin or end.
void AddBlankFillers(const ParsedClue& clue, SourceContext& context,
                     std::vector<Evidence>& evidence);
// The rest of a phrase that holds a word of a short clue: a name's other part where the phrase's
// definition holds the clue's other words (Actress Turner: LANA, "United States film actress");
// for a clue that names a word alone (Kind of monster, Word with eye), every phrase's rest.
void AddPhraseRests(const ParsedClue& clue, SourceContext& context,
                    std::vector<Evidence>& evidence);
// The reverse dictionary's entries for the words (each may name alternatives, a space
// between), best first: any of the words, or every one when every. Those of Defined keep the
// lemma whose definition explains them.
void AddDefined(const std::vector<std::string>& words, EvidenceSource source, bool every,
                std::string_view reason, SourceContext& context, std::vector<Evidence>& evidence);

// Each content word of the clue with the nouns it pertains to, which definitions use instead
// (German river: "flows through Germany"): "german germany".
std::vector<std::string> SearchedWords(const std::vector<std::string>& content,
                                       WordNetDatabase& database);
// The searched words, each widened by a few of its nearest words (Heap of stones: CAIRN, "a
// mound of stones"); empty when that adds nothing or the clue has one word.
std::vector<std::string> WidenedWords(const std::vector<std::string>& content,
                                      const std::vector<std::string>& searched,
                                      Thesaurus& thesaurus);
