#pragma once

// The answers to a clue, offline: the words and phrases most likely to be the answer to a
// definition clue of up to a dozen words. Where the clue is a WordNet entry (also spaced or
// joined otherwise: "hoar frost", HOARFROST), its related words, kinds of it down to three
// levels; and, besides, the reverse dictionary's entries whose definitions use the clue's words
// (clue_index.h). Answers take the clue's form (Kilns OASTS), fit the pattern when there is one
// (a phrase's spaces not counted without breaks), leave out Latin taxonomic names and the clue
// itself, and are ranked by how close their relation is, how well their definition matches and
// how common they are.

#include "lookup/clue_index.h"
#include "lookup/thesaurus.h"
#include "lookup/word_forms.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A clue that cannot be looked up: empty, or too long.
class ClueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct ClueAnswer {
    std::string answer; // capitals, a space between a phrase's words
    double score = 0;   // the higher, the likelier
    std::string reason; // why it was offered: "synonym", "a kind of FISH", "defined by ..."
};

class ClueSolver {
public:
    static constexpr std::size_t kMaxClueWords = 12;
    static constexpr std::size_t kMaxClueLength = 200;

    // Nothing is opened until the first clue. An index path that is empty means none: the
    // related words alone.
    ClueSolver(std::filesystem::path wordnet, std::filesystem::path index);

    // The likeliest answers, best first, at most limit of them (0: all), those that fit the
    // pattern when there is one; with reasons when explain. Commonness orders equals. Throws
    // ClueError for a clue without words or of more than kMaxClueWords words or
    // kMaxClueLength characters, LookupError when WordNet or the index is missing or damaged.
    std::vector<ClueAnswer> Solve(std::string_view clue, const QueryPattern* pattern,
                                  const Commonness& commonness, std::size_t limit,
                                  bool explain = false);

    // The clue's words: lower case letters, accents folded, possessives, quotes, blanks ("___")
    // and punctuation taken off. Throws ClueError as Solve does.
    static std::vector<std::string> ClueWords(std::string_view clue);

private:
    ClueIndex& Index();
    // The nouns an adjective pertains to (german: germany), single words only.
    std::vector<std::string> PertainsTo(std::string_view word);
    // Whether WordNet writes the lemma in capitals alone, as an abbreviation (ADPS, DNA), which
    // takes no plural or past.
    bool WrittenInCapitals(const std::string& lemma);

    std::filesystem::path m_wordnet;
    std::filesystem::path m_indexPath;
    Thesaurus m_thesaurus;
    WordNetDatabase m_database;
    std::optional<ClueIndex> m_index;
};
