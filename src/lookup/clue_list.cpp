#include "lookup/clue_list.h"

#include "dictionary/query_capitals.h"
#include "dictionary/rank_scale.h"
#include "lookup/look_up_problem.h"
#include "lookup/parsed_clue.h"
#include "search/cut_entries.h"
#include "search/fitting_entries.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The most entries that fit listed for one clue: every word of a length, the commonest
// combinations of several words.
constexpr std::size_t kMostFitting = 20000;
constexpr std::size_t kMostAnagrams = 2000;
// A partial phrase is the answer less often than a word is: it ranks so much rarer than its word.
constexpr int kPartialCost = 60;

// A rank so much rarer, an unranked one the rarest.
std::uint8_t RarerBy(std::uint8_t rank, int cost) {
    return static_cast<std::uint8_t>(
        std::min<int>(rank == 0 ? kLowestRank : rank + cost, kLowestRank));
}

// The texts of the entries listed so far.
std::unordered_set<std::string> ListedTexts(const std::vector<FittingEntry>& fitting) {
    std::unordered_set<std::string> listed;
    for (const FittingEntry& entry : fitting) {
        listed.insert(entry.text);
    }
    return listed;
}

// A clue with a ___ blank often wants a partial phrase, A or AN and one word (Gentle as ___:
// A LAMB), which no word list holds: those that fit a pattern of one word are listed as well.
void AddPartialPhrases(ClueDictionary& dictionary, const QueryPattern& pattern,
                       std::vector<FittingEntry>& fitting) {
    constexpr std::size_t kShortestWord = 2;
    const std::size_t length = pattern.FixedLength(0);
    if (pattern.WordCount() != 1 || pattern.ShapesWords() || length == 0) {
        return;
    }
    for (const std::string_view article : {"A", "AN"}) {
        if (length < article.size() + kShortestWord) {
            continue;
        }
        const QueryPattern rest = QueryPattern::Parse(std::string(length - article.size(), '?'));
        for (FittingEntry& word : dictionary.Fitting(rest, kMostFitting)) {
            if (word.abbreviation || word.text.find(' ') != std::string::npos ||
                !pattern.MatchesWord(0, std::string(article) + word.text)) {
                continue;
            }
            word.text = std::string(article) + " " + word.text;
            word.rank = RarerBy(word.rank, kPartialCost);
            fitting.push_back(std::move(word));
        }
    }
}

// The combinations of words whose letters fit a pattern of one word (cut_entries.h), those the
// list holds as phrases left out. A chance pairing is the answer less often than a word or a
// phrase is: it ranks so much rarer.
void AddCuts(const WordCuts& cuts, const QueryPattern& pattern,
             std::vector<FittingEntry>& fitting) {
    constexpr std::size_t kMostEachCut = 40;
    constexpr int kCutCost = 70;
    std::unordered_set<std::string> listed = ListedTexts(fitting);
    for (FittingEntry& entry : cuts.Entries(pattern, kMostEachCut)) {
        if (listed.insert(entry.text).second) {
            entry.rank = RarerBy(entry.rank, kCutCost);
            fitting.push_back(std::move(entry));
        }
    }
}

// Where a clue asks for an abbreviation, the plurals of those one letter shorter that fit
// (Norms: Abbr.: STDS), which no list holds: a plural ranks so much rarer than its abbreviation.
void AddAbbreviationPlurals(ClueDictionary& dictionary, const QueryPattern& pattern,
                            std::vector<FittingEntry>& fitting) {
    constexpr std::size_t kShortest = 2;
    constexpr int kPluralCost = 20;
    const std::size_t length = pattern.FixedLength(0);
    if (pattern.WordCount() != 1 || pattern.ShapesWords() || length <= kShortest) {
        return;
    }
    std::unordered_set<std::string> listed = ListedTexts(fitting);
    const QueryPattern shorter = QueryPattern::Parse(std::string(length - 1, '?'));
    for (FittingEntry& entry : dictionary.Fitting(shorter, kMostFitting)) {
        std::string plural = entry.text + "S";
        if (entry.abbreviationRank == 0 || entry.text.find(' ') != std::string::npos ||
            !pattern.MatchesWord(0, plural) || !listed.insert(plural).second) {
            continue;
        }
        entry.text = std::move(plural);
        entry.abbreviation = true;
        entry.rank = RarerBy(entry.rank != 0 ? entry.rank : entry.abbreviationRank, kPluralCost);
        entry.abbreviationRank = RarerBy(entry.abbreviationRank, kPluralCost);
        fitting.push_back(std::move(entry));
    }
}

std::optional<ParsedClue> Parsed(std::string_view clue) {
    try {
        return ParseClue(clue, kMaxCrypticClueWords);
    } catch (const ClueError&) {
        return std::nullopt;
    }
}

} // namespace

namespace {

std::vector<ClueAnswer> ListAnswers(ClueSolver& solver, ClueDictionary& clueDictionary,
                                    const ClueListRequest& request) {
    WordImage& dictionary = clueDictionary.Image();
    const PhraseBlock& phrases = clueDictionary.Phrases();
    SolveRequest solving;
    solving.clue = request.clue;
    solving.pattern = request.pattern;
    solving.commonness = clueDictionary.RankOf();
    solving.limit = request.limit;
    solving.explain = request.explain;
    solving.weighed = request.weighed;
    std::vector<FittingEntry> fitting;
    if (request.pattern != nullptr && dictionary.size != 0) {
        const QueryPattern& pattern = *request.pattern;
        fitting = request.letters.empty()
                      ? clueDictionary.Fitting(pattern, kMostFitting)
                      : AnagramEntries(dictionary, phrases, pattern, QueryCapitals(request.letters),
                                       kMostFitting);
        const std::optional<ParsedClue> clue = Parsed(request.clue);
        if (request.letters.empty() && clue && !clue->blanked.empty()) {
            AddPartialPhrases(clueDictionary, pattern, fitting);
        }
        if (request.letters.empty() && clue && clue->abbreviated) {
            AddAbbreviationPlurals(clueDictionary, pattern, fitting);
        }
        if (request.letters.empty() && WordCuts::Cuts(pattern)) {
            AddCuts(clueDictionary.Cuts(), pattern, fitting);
        }
        solving.fitting = &fitting;
        if (pattern.WordCount() > 1) {
            solving.anagrams = [&](std::string_view letters) {
                return AnagramEntries(dictionary, phrases, pattern, QueryCapitals(letters),
                                      kMostAnagrams);
            };
        }
    }
    return solver.Solve(solving);
}

} // namespace

Outcome<std::vector<ClueAnswer>> SolveOverDictionary(ClueSolver& solver, ClueDictionary& dictionary,
                                                     const ClueListRequest& request) {
    return LookedUp([&] { return ListAnswers(solver, dictionary, request); }, dictionary.Path());
}
