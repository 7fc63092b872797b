#include "lookup/clue_list.h"

#include "dictionary/query_capitals.h"
#include "search/fitting_entries.h"

namespace {

// The most entries that fit listed for one clue: every word of a length, the commonest
// combinations of several words.
constexpr std::size_t kMostFitting = 20000;
constexpr std::size_t kMostAnagrams = 2000;

} // namespace

std::vector<ClueAnswer> SolveOverDictionary(ClueSolver& solver, WordImage& dictionary,
                                            const PhraseBlock& phrases,
                                            const Commonness& commonness,
                                            const ClueListRequest& request) {
    SolveRequest solving;
    solving.clue = request.clue;
    solving.pattern = request.pattern;
    solving.commonness = commonness;
    solving.limit = request.limit;
    solving.explain = request.explain;
    std::vector<FittingEntry> fitting;
    if (request.pattern != nullptr && dictionary.size != 0) {
        const QueryPattern& pattern = *request.pattern;
        fitting = request.letters.empty()
                      ? FittingEntries(dictionary, phrases, pattern, kMostFitting)
                      : AnagramEntries(dictionary, phrases, pattern, QueryCapitals(request.letters),
                                       kMostFitting);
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
