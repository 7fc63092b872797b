#pragma once

// The answers to a clue, offline, in one list, the likeliest first. The clue is read once
// (parsed_clue.h); each source gives evidence (clue_sources.h, cryptic_sources.h): where the clue
// is a WordNet entry (also spaced or joined otherwise: "hoar frost", HOARFROST), its related
// words and kinds of it down to three levels; the reverse dictionary's entries whose definitions
// use the clue's words (clue_index.h); the rest of a phrase around a blank; for a cryptic clue,
// the same for the words at either end taken as its definition, with the anagrams, hidden
// words and charades of the rest. Answers take the clue's form (Kilns OASTS) and fit the pattern
// when there is one; Latin taxonomic names and the clue itself are left out. One ranking
// (answer_ranking.h) orders everything, commonness as the prior. Given the dictionary's entries
// that fit, every one of them is in the list, the clue deciding their order (solve); without, only
// what the clue reaches (synonyms).

#include "base/problem.h"
#include "lookup/aiksaurus.h"
#include "lookup/answer_ranking.h"
#include "lookup/charades.h"
#include "lookup/clue_index.h"
#include "lookup/evidence.h"
#include "lookup/gcide_index.h"
#include "lookup/parsed_clue.h"
#include "lookup/short_forms.h"
#include "lookup/thesaurus.h"
#include "lookup/word_forms.h"
#include "search/fitting_entries.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ClueAnswer {
    std::string answer; // capitals, a space between a phrase's words
    double score = 0;   // the higher, the likelier
    std::string reason; // why it was offered: "a synonym", "a kind of FISH", "defined as ..."
};

struct SolveRequest {
    std::string_view clue;
    const QueryPattern* pattern = nullptr;
    Commonness commonness;
    // The dictionary's entries that fit the pattern: each is in the list. Null: only what the
    // clue reaches.
    const std::vector<FittingEntry>* fitting = nullptr;
    // The entries of exactly these letters (lower case) that fit the pattern: the anagrams of a
    // run of a cryptic clue's words, where the pattern has several words (fitting holds only
    // some of its combinations). Unset: the fitting entries alone are tried.
    std::function<std::vector<FittingEntry>(std::string_view)> anagrams;
    std::size_t limit = 0; // at most so many answers; 0: all
    bool explain = false;
    // Sees every answer that may be offered, best first, before the limit, with the clue as
    // read, the commonness the ranking used and whether the clue's form decided: what the
    // weights' tuning (bench/) scores again under other weights.
    std::function<void(std::span<const RankedAnswer>, const ParsedClue&, const Commonness&,
                       bool clueFormDecides)>
        weighed;
};

class ClueSolver {
public:
    // Nothing is opened until the first clue. An index path that is empty means none: the
    // related words alone. The Aiksaurus thesaurus is read from its folder when it is there
    // (an empty path: not at all).
    ClueSolver(std::filesystem::path wordnet, std::filesystem::path index,
               std::filesystem::path aiksaurus = std::filesystem::path(kAiksaurusDirectory),
               std::filesystem::path gcide = GcideIndexPath());

    // The likeliest answers, best first. Throws ClueError for a clue without words or of more
    // than kMaxClueWords words or kMaxClueLength characters, LookupError when WordNet or the
    // index is missing or damaged.
    std::vector<ClueAnswer> Solve(const SolveRequest& request);
    // The clue-only view: what the clue reaches, fitting the pattern when there is one; the
    // problem, as LookedUp (look_up_problem.h) makes it, where Solve would throw.
    Outcome<std::vector<ClueAnswer>> ClueOnly(std::string_view clue, const QueryPattern* pattern,
                                              const Commonness& commonness, std::size_t limit,
                                              bool explain = false);

private:
    struct ClueForm {
        WordForm form = WordForm::Base;
        bool lemmasStay = false;  // the formed word is a lemma too (Tears): lemmas keep their place
        std::size_t formedAt = 0; // the formed word's place among the clue's words
    };
    ClueIndex* Index();
    const AiksaurusThesaurus* Aiksaurus();
    // The GCIDE index, when its path is given and it is there.
    ClueIndex* Gcide();
    ClueForm FormOf(const ParsedClue& clue);
    // Every source's evidence for the whole clue, then for each run at its ends.
    // An entry longer than most is gathered when one of shortForms may be short for it.
    std::vector<Evidence> Gather(const ParsedClue& clue, const SolveRequest& request,
                                 const ClueForm& form, std::size_t fewest, std::size_t most,
                                 const ShortForms& shortForms);
    // One source after another for a run of the clue's words: the whole clue, or one end of it
    // as a cryptic clue's definition.
    void GatherFor(const ParsedClue& clue, ClueSpan span, struct SourceContext& context,
                   std::vector<Evidence>& evidence);
    void AddCryptic(const ParsedClue& clue, const SolveRequest& request,
                    std::vector<Evidence>& evidence);
    // What each of the clue's words may give a charade: itself, what setters let it stand for,
    // its synonyms, shorter than the answer's letters (0: any), and what indicators let it give,
    // which indicated holds too.
    CluePieces PiecesOf(const ParsedClue& clue, std::size_t letters, CluePieces& indicated);
    // Each abbreviation that may be short for an entry the evidence is for, with that entry's
    // evidence.
    static void AddShortForms(const ShortForms& shortForms, std::vector<Evidence>& evidence);
    // Each piece for an answer that takes the clue's form again for the answer in that form.
    void AddClueForms(const ClueForm& form, std::vector<Evidence>& evidence,
                      std::vector<std::string>& clueForms);
    // Whether WordNet writes the lemma in capitals alone, as an abbreviation (ADPS, DNA), which
    // takes no plural or past.
    bool WrittenInCapitals(const std::string& lemma);
    // Each entry that fits, as evidence that it does and nothing more; with a limit, of those
    // that nothing else speaks for (and that are no word of the clue) only the commonest that
    // the limit may reach, which are the only ones that can be offered.
    static void AddListed(const SolveRequest& request, bool abbreviated,
                          const std::vector<std::string>& clueForms,
                          std::vector<Evidence>& evidence);
    // For an answer of several words, the commonest of the entries that fit whose words a
    // definition says one after the other (wind force, in the Beaufort scale's).
    void AddSaidTogether(const SolveRequest& request, std::vector<Evidence>& evidence);
    // For an answer of several words, each phrase of the list that fits, which the chance
    // pairings of words that fit beside it are not.
    static void AddListedPhrases(const SolveRequest& request, std::vector<Evidence>& evidence);
    // For a clue with a ___ blank and a letter known, the commonest of the entries that fit that
    // a definition says between the words on either side of the blank (___ time (never): AT NO,
    // "at no time").
    void AddBlankSaid(const SolveRequest& request, const ParsedClue& clue,
                      std::vector<Evidence>& evidence);
    // Whether WordNet's definitions, or GCIDE's where that index is built, say the lemma's words
    // one after the other.
    bool SaidInADefinition(const std::string& lemma);
    // Commonness: the fitting entries' own ranks, else the dictionary's.
    static Commonness Listing(const SolveRequest& request, bool abbreviated);
    // Whether a ranked answer may be offered: no Latin name, no abbreviation in the clue's form.
    bool Offered(const RankedAnswer& entry);
    // The ranked answers that may be offered, up to the limit.
    std::vector<ClueAnswer> Listed(const std::vector<RankedAnswer>& ranked,
                                   const SolveRequest& request, const ParsedClue* clue,
                                   const ClueForm& form);
    std::string Explained(const std::vector<const Evidence*>& evidence,
                          const std::vector<std::string>& content, WordForm form);

    std::filesystem::path m_wordnet;
    std::filesystem::path m_indexPath;
    Thesaurus m_thesaurus;
    WordNetDatabase m_database;
    std::optional<ClueIndex> m_index;
    std::filesystem::path m_aiksaurusPath;
    std::optional<std::optional<AiksaurusThesaurus>> m_aiksaurus; // outer: read yet
    std::filesystem::path m_gcidePath;
    std::optional<ClueIndex> m_gcide;
};
