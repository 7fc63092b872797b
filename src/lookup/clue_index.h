#pragma once

// A reverse dictionary of WordNet: for the words of a clue, the entries whose definitions,
// examples and related words use them ("Seed covering" reaches ARIL through "fleshy and usually
// brightly colored cover of some seeds"). Kept in an SQLite database with an FTS5
// full-text table, words stemmed by its Porter tokenizer and ranked by BM25, built once from
// WordNet's data files; a table of Latin taxonomic names goes with it, to be left out of answers.
//
// Tables: entries(definitions, words) is the full-text table, one row a lemma
// (lower case, '_' between a phrase's words): definitions holds the glosses of all its senses,
// words the other lemmas of its senses and of the senses one step broader; a row's id is the
// lemma's letter count shifted left by 20 bits, or'd with an ordinal, so a search for some
// lengths reads only theirs. The table keeps no text of its own (contentless): lemmas(id, lemma)
// names each row's lemma, a small table a search reads a row of for each hit, where the text of
// the whole row (definitions and all) would be read. taxa(lemma) lists the Latin names (words
// joined by '_', stops dropped). joined(letters, lemma) gives each phrase by its letters alone
// (ataloss: at_a_loss), for a clue written as one word; parts(word, lemma) each phrase by each of
// its words (taj: taj_mahal), for a clue with a blank. texts(lemma, definitions), in an index
// written to keep them, holds the definitions' text (its length in four bytes, then deflated).
// lengths(tokens) holds in one row each row's length in tokens, a byte by the ordinal in its id
// (255 for that many or more), read once where the full-text table would look up each row's: an
// index written before it came is searched without it. The layout's version is the file's
// user_version.

#include "lookup/phrase_hits_bm25.h"
#include "lookup/wordnet_database.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The clue index's file name: beside the program, built from the WordNet it reads.
inline constexpr std::string_view kClueIndexName = "letterloom-clues.sqlite";
// The index that goes with a WordNet other than the program's: the one beside it, or none
// (empty) when there is none there, the related words then answering alone.
std::filesystem::path ClueIndexBeside(const std::filesystem::path& wordnet);

struct ClueIndexHit {
    std::string lemma; // as WordNet writes it: lower case, '_' for spaces
    double score;      // BM25's: the higher, the better the match
};

// A lemma's words, lower case letters alone, split at spaces, '_' and '-' (jack-o'-lantern:
// jack, o, lantern).
std::vector<std::string> PhraseWords(std::string_view lemma);

// What the index keeps of one lemma: the text of its definitions, and the words related to it.
struct ClueIndexEntry {
    std::string definitions;
    std::string words;
};
using ClueIndexEntries = std::map<std::string, ClueIndexEntry>; // by lemma

class FileReplacement;

class ClueIndex {
public:
    // Writes the index for the WordNet database in wordnet to output (replaced whole, as
    // FileReplacement does: a target that cannot be written is told before the work). Throws
    // LookupError, with the reason, when WordNet cannot be read or the index cannot be written.
    static void Build(const std::filesystem::path& wordnet, const std::filesystem::path& output);
    // Writes entries in the index's layout through the replacement of output (begun before the
    // work that made them), the lemmas isTaxon says are Latin names in the taxa table. Throws
    // LookupError, with the reason, when it cannot be written.
    // With keepDefinitions, the text of each lemma's definitions is kept too (texts), for
    // Definitions to read.
    static void Write(const ClueIndexEntries& entries,
                      const std::function<bool(const std::string&)>& isTaxon,
                      FileReplacement& replacement, const std::filesystem::path& output,
                      bool keepDefinitions = false);

    // Opens an index read-only, read and never mapped (a file cut short under a search is an
    // error, not a signal), and checks its size and its small tables' roots; a page deeper in is
    // checked as it is read. Throws LookupError, naming the file, when it is missing, no regular
    // file, unreadable, locked, no index or damaged.
    // A reverse dictionary alone (searchOnly) never reads the small tables: they are not checked
    // then, and the phrase and taxon look-ups must not be asked of it.
    explicit ClueIndex(const std::filesystem::path& path, bool searchOnly = false);
    ~ClueIndex();
    ClueIndex(const ClueIndex&) = delete;
    ClueIndex& operator=(const ClueIndex&) = delete;

    // The entries that best match any of the words (lower case letters; a word may name its
    // alternatives, a space between: "israeli israel"), or every one of them when every, best
    // first, at most limit of them, of fewest to most letters (spaces and marks not counted).
    // With keep, only the entries it keeps count, the limit among them. first (a capital, or 0)
    // is the letter every entry keep keeps begins with: where the index tells first letters,
    // the others are passed over unranked. Throws LookupError when the index turns
    // out damaged.
    std::vector<ClueIndexHit> Search(const std::vector<std::string>& words, std::size_t limit,
                                     std::size_t fewest = 0, std::size_t most = SIZE_MAX,
                                     bool every = false,
                                     const std::function<bool(std::string_view)>& keep = {},
                                     char first = 0);
    // These look-ups, like Search, throw LookupError when the index turns out damaged.
    // The phrases whose letters, spaces and marks left out, are these (lower case).
    std::vector<std::string> PhrasesSpelt(std::string_view letters);
    // The phrases that hold this word (lower case letters): taj, taj_mahal.
    std::vector<std::string> PhrasesWith(std::string_view word);
    // The entries, at most most, a definition of which says the lemma's words (lower case
    // letters, '_' between) one after the other, each stemmed as the index stems it: wind_force,
    // in the Beaufort scale's; or_miss too, for "or missing". Whoever needs the words themselves
    // reads them in the entries' definitions.
    std::vector<std::string> SayingTogether(std::string_view lemma, std::size_t most);
    // Whether the lemma is a Latin taxonomic name (haliaeetus_pelagicus, genus_haliaeetus).
    bool IsTaxon(std::string_view lemma);
    // The text of the lemma's definitions where the index keeps it; empty where it does not.
    std::string Definitions(std::string_view lemma);

    // One read of the index across every search and look-up made while it lasts: the file is
    // locked and its change counter read once, where each look-up on its own would lock the
    // file, look for a journal and unlock it again (a clue's searches make about 1,500 such
    // look-ups). A writer waits for the read to end; keep it to one clue's work. Null reads
    // nothing.
    class Reading {
    public:
        explicit Reading(ClueIndex* index);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        ClueIndex* m_index = nullptr;
        sqlite3* m_database = nullptr; // null where a read was under way already
    };

private:
    // The lemmas a one-column query over one key gives.
    std::vector<std::string> Lemmas(const char* query, std::string_view key);
    // The lemma of a row of the lemma table, read by name (a statement of its id) once; good
    // until the next call.
    std::string_view Lemma(sqlite3_stmt* name, std::int64_t row);
    using RowRuns = std::vector<std::pair<sqlite3_int64, sqlite3_int64>>;
    // The rows of the runs that hold the phrase, in their order, read once for all the searches
    // of the same runs until the read ends (a clue's searches ask for the same words again and
    // again, at both ends of a cryptic clue and for every one of them).
    const std::vector<PhraseHitsBm25::PhraseRow>& PhraseRows(const std::string& phrase,
                                                             const RowRuns& runs);
    // The rows that hold any of the phrases (one of each group, when every), in their order,
    // each with its score as the rank function gives it (the lower, the better).
    std::vector<std::pair<double, sqlite3_int64>>
    ScoredRows(const std::vector<std::string>& phrases, const std::vector<std::size_t>& groups,
               bool every, const RowRuns& runs);

    std::filesystem::path m_path;
    sqlite3* m_database = nullptr;
    // The layout before the lemma table (3) keeps each lemma in the full-text table's own text:
    // still read, as a GCIDE index the user built with an earlier version is.
    bool m_lemmaTable = true;
    bool m_firstLetters = true; // row ids tell the first letter
    // The rank of a search's entries: its own bm25 where it could be registered.
    std::unique_ptr<PhraseHitsBm25> m_rank = std::make_unique<PhraseHitsBm25>();
    const char* m_rankFunction = "bm25";
    // The lemmas of the rows hits came from, read once each: a batch of clues meets the common
    // entries again and again. Each row's place in m_lemmaText is kept at its ordinal (its low
    // bits, one for each lemma) with the row, so that a row of another layout sharing an ordinal
    // is read again.
    struct KnownLemma {
        std::int64_t row = -1;
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    std::vector<KnownLemma> m_lemmas;
    std::string m_lemmaText;
    std::optional<bool> m_texts; // whether it keeps the definitions' text: asked once
    // Whether the index has the table (asked of its schema).
    bool HasTable(const char* name);
    // Reads each row's length from the lengths table, for the rank to take from there.
    void ReadRowLengths();
    bool m_rowLengthsRead = false; // at the first search
    // The rows of the phrases searched for in these runs since the read began.
    RowRuns m_phraseRuns;
    std::unordered_map<std::string, std::vector<PhraseHitsBm25::PhraseRow>> m_phraseRows;
    // The look-ups' statements, prepared once and kept by their text for the connection's life:
    // a clue prepared the same few about a hundred times, each costing more than its look-up.
    struct KeptStatement {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };
    // Found by a view of the text, so that a look-up copies no text to find its statement.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, KeptStatement, TextHash, std::equal_to<>> m_statements;
    class Prepared;
    void FinalizeStatements();
};
