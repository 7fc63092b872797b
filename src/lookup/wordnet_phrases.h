#pragma once

// WordNet's multi-word lemmas (old_maid, daddy_longlegs, t-shirt) as phrases for a crossword
// dictionary, read from the index files of a WordNet database directory. Latin taxonomic names
// (haliaeetus_pelagicus, genus_haliaeetus, family_accipitridae) are left out: no crossword
// answer is one, and they crowd out the phrases that are.

#include "base/problem.h"
#include "dictionary/scowl_source.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

struct WordNetPhrases {
    // Each phrase, folded (capitals, single spaces), with how many of its senses were seen in
    // WordNet's tagged texts (the most of its parts of speech): a rough measure of how common
    // it is.
    std::map<std::string, std::size_t> phrases;
    // The single-word lemmas, in capitals: the headwords a definition leads to.
    std::unordered_set<std::string> headwords;
};

// The genera WordNet names, as IsTaxonomicName wants them: haliaeetus for genus_haliaeetus.
using Genera = std::set<std::string, std::less<>>;
// Whether a lemma (lower case, '_' between words) is a Latin taxonomic name: a binomial whose
// first word is a genus, or a rank and its Latin name (genus_haliaeetus, family_accipitridae).
bool IsTaxonomicName(std::string_view lemma, const Genera& genera);
// Whether a name from WordNet's animals or plants (lexFile 5 or 20), as its data file writes it,
// is a Latin binomial whose genus WordNet does not list: a capital, then words in lower case,
// the last no English word (Haliatus_albicilla, Emu_novaehollandiae), or a genus cut to its
// initial (E._coli). isWord says whether a word (lower case) is a WordNet lemma.
bool IsLatinBinomial(std::string_view written, int lexFile,
                     const std::function<bool(std::string_view)>& isWord);

// Throws LookupError (wordnet_database.h) when the directory holds no noun index.
WordNetPhrases ReadWordNetPhrases(const std::filesystem::path& directory);

// The phrase block of a dictionary built from list: its abbreviations, and the phrases of the
// WordNet in directory (none when it is empty), ranked as the file ranks them (entry_ranks.h).
// Empty when there are neither. The problem when that WordNet cannot be read.
Outcome<std::string> DictionaryPhraseBlock(RankedWordList& list,
                                           const std::filesystem::path& directory);
