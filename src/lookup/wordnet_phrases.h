#pragma once

// WordNet's multi-word lemmas (old_maid, daddy_longlegs, t-shirt) as phrases for a crossword
// dictionary, read from the index files of a WordNet database directory. Latin taxonomic names
// (haliaeetus_pelagicus, genus_haliaeetus, family_accipitridae) are left out: no crossword
// answer is one, and they crowd out the phrases that are.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>

struct WordNetPhrases {
    // Each phrase, folded (capitals, single spaces), with how many of its senses were seen in
    // WordNet's tagged texts (the most of its parts of speech): a rough measure of how common
    // it is.
    std::map<std::string, std::size_t> phrases;
    // The single-word lemmas, in capitals: the headwords a definition leads to.
    std::unordered_set<std::string> headwords;
};

// Throws LookupError (wordnet_database.h) when the directory holds no noun index.
WordNetPhrases ReadWordNetPhrases(const std::filesystem::path& directory);
