#pragma once

// A clue read once into what the solver's sources ask of it: its words, the words a definition
// may use, its head word, a ___ blank, the runs of words at either end that may be a cryptic
// clue's definition, and its letters as written, where a cryptic clue hides or scrambles its
// answer. Text alone: nothing here looks anything up.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A clue that cannot be looked up: empty, or too long.
class ClueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr std::size_t kMaxClueWords = 12;
// A whole cryptic clue, its wordplay included, may be longer.
inline constexpr std::size_t kMaxCrypticClueWords = 30;
inline constexpr std::size_t kMaxClueLength = 200;

// A run of a clue's words: where it starts and how many words it has.
struct ClueSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct ParsedClue {
    // Lower case letters, accents folded, possessives, quotes, blanks and punctuation taken off,
    // and the marks of an example ("e.g.", "i.e.", "etc.").
    std::vector<std::string> words;
    // The words without those that say nothing of the answer (of, the, a...).
    std::vector<std::string> content;
    std::string spaced;   // the words, a space between: "hoar frost"
    std::string joined;   // the words run together: "hoarfrost"
    std::string hyphened; // with its hyphens, when it has any: "self-destruct"; else empty
    std::string shown;    // as an answer would be: "HOAR FROST"
    // The word the clue is about: its last, or the last before a preposition (Study of whales:
    // study).
    std::string head;
    std::size_t headAt = 0; // and its place among the words
    // With its one ___ blank as an empty word (Taj ___: taj, ""); empty without exactly one.
    std::vector<std::string> blanked;
    // The runs at either end that may be a definition: the first and the last one to four words,
    // never the whole clue, nor a run of words that say nothing (one); none for a clue of fewer
    // than three words.
    std::vector<ClueSpan> ends;
    // The letters of each word as written (lower case, apostrophes dropped, "'s" kept), which a
    // hidden answer or an anagram is made of.
    std::vector<std::string> written;
    // Whether the clue asks for an abbreviation, as grids signal one: "Abbr.", "briefly", "for
    // short", "in brief", or an abbreviated word of its own (School org., Wall St. fixture).
    bool abbreviated = false;

    // The span's words, a space between.
    [[nodiscard]] std::string Words(ClueSpan span) const;
    // The span's words that a definition may use.
    [[nodiscard]] std::vector<std::string> Content(ClueSpan span) const;
};

// Throws ClueError for a clue without words, or of more than maxWords words or kMaxClueLength
// characters.
ParsedClue ParseClue(std::string_view clue, std::size_t maxWords = kMaxClueWords);

// Whether a definition's retrieval passes over the word: it says nothing of the answer (of, the,
// a single letter).
bool IsStopWord(std::string_view word);
