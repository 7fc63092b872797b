#include "search/pattern_answers.h"

#include "base/exceptions.h"
#include "base/list_box_order.h"
#include "search/commonest_answers.h"
#include "search/phrase_finder.h"
#include "search/record_finder.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Hands answers on up to the limit, and counts them.
class LimitedWrite {
public:
    LimitedWrite(std::size_t limit, const PatternAnswers::Write& write)
        : m_limit(limit), m_write(write) {}
    bool operator()(std::string_view answer) {
        ++m_written;
        return m_write(answer) && (m_limit == 0 || m_written < m_limit);
    }

private:
    std::size_t m_limit;
    const PatternAnswers::Write& m_write;
    std::size_t m_written = 0;
};

// An answer of several words spelt with a space between them, in a buffer used again.
class Speller {
public:
    explicit Speller(const WordViews& words) : m_words(words) {}
    const std::string& operator()(const std::vector<std::uint32_t>& answer) {
        SpellAnswer(m_words, answer, m_line);
        return m_line;
    }

private:
    const WordViews& m_words;
    std::string m_line;
};

// The cheapest answers seen, the earliest among equals: all of them, or with a limit the best
// so far only, in a heap whose top is the one to give way next.
class CheapestKept {
public:
    struct Answer {
        unsigned cost;
        std::size_t order;
        std::vector<std::uint32_t> words;
        std::string_view phrase; // or the words
        bool operator<(const Answer& other) const {
            return cost != other.cost ? cost < other.cost : order < other.order;
        }
    };

    explicit CheapestKept(std::size_t limit) : m_limit(limit) {}
    void Keep(unsigned cost, std::string_view phrase, const std::vector<std::uint32_t>* words) {
        Answer answer{cost, m_seen++, {}, phrase};
        if (m_limit != 0 && m_kept.size() == m_limit) {
            if (!(answer < m_kept.front())) {
                return;
            }
            std::pop_heap(m_kept.begin(), m_kept.end());
            m_kept.pop_back();
        }
        if (words != nullptr) {
            answer.words = *words;
        }
        m_kept.push_back(std::move(answer));
        if (m_limit != 0) {
            std::push_heap(m_kept.begin(), m_kept.end());
        }
    }
    [[nodiscard]] std::size_t Seen() const { return m_seen; }
    // The kept answers, cheapest first.
    std::vector<Answer>& Sorted() {
        std::sort(m_kept.begin(), m_kept.end());
        return m_kept;
    }

private:
    std::size_t m_limit;
    std::size_t m_seen = 0;
    std::vector<Answer> m_kept;
};

} // namespace

PatternAnswers::PatternAnswers(WordImage& dictionary, PhrasesDamaged phrasesDamaged)
    : m_dictionary(dictionary), m_phrasesDamaged(std::move(phrasesDamaged)) {
}

bool PatternAnswers::List(const QueryPattern& pattern, std::size_t limit, const CanRank& canRank,
                          const Write& write) {
    LimitedWrite limited(limit, write);
    const Write handOn = std::ref(limited);
    if (pattern.WordCount() == 1) {
        return ListSingleWord(pattern, canRank, handOn);
    }
    return ListSeveralWords(pattern, limit, canRank, handOn);
}

bool PatternAnswers::SortsByCommonness(const CanRank& canRank, std::size_t wordCount,
                                       const WordRanks& ranks) {
    if (!canRank) {
        return false;
    }
    if (!m_ranked) {
        m_ranked = canRank(wordCount, ranks);
    }
    return *m_ranked;
}

const PhraseMatches& PatternAnswers::Phrases(const WordRecords* records) {
    if (!m_phrases) {
        const std::string_view bytes = m_dictionary.Bytes();
        const std::size_t end = records != nullptr ? std::min(records->end, bytes.size()) : 0;
        const PhraseBlock block(
            records != nullptr
                ? PhraseBlockAfter(bytes.substr(end), records->count,
                                   records->indexStart > end
                                       ? std::optional<std::size_t>(records->indexStart - end)
                                       : std::nullopt)
                : DictionaryPhraseBlock(bytes));
        m_phrases.emplace(block);
        SayIfPhrasesDamaged();
    }
    return *m_phrases;
}

void PatternAnswers::ForEachFittingPhrase(const QueryPattern& pattern, const WordRecords* records,
                                          const std::function<void(const Phrase&)>& emit) {
    Phrases(records).ForEachFit(pattern, emit);
    SayIfPhrasesDamaged();
}

void PatternAnswers::SayIfPhrasesDamaged() {
    if (!m_damageSaid && m_phrases && m_phrases->Block().Damaged()) {
        m_damageSaid = true;
        if (m_phrasesDamaged) {
            m_phrasesDamaged(m_phrases->Block());
        }
    }
}

// A file truncated in place while it is read is damaged: what was read past its new end is
// zeros.
void PatternAnswers::ThrowIfCutShort() const {
    if (m_dictionary.Shrunk()) {
        throw CFileException(CFileException::endOfFile);
    }
}

// One pass over the file's records as they lie: the words that fit, and the phrases whose
// letters do.
bool PatternAnswers::ListSingleWord(const QueryPattern& pattern, const CanRank& canRank,
                                    const Write& write) {
    constexpr std::uint32_t kPhrase = ~std::uint32_t{0};
    struct Fit {
        std::string_view word;
        std::uint32_t index; // kPhrase for a phrase
        std::uint8_t phraseRank;
    };
    struct Collect : ResultSteps {
        RecordFinder& finder;
        std::vector<Fit> fits;
        explicit Collect(RecordFinder& owner) : finder(owner) {}
        void OnResult(std::string_view word) { fits.push_back({word, finder.ResultIndex(), 0}); }
    };
    const std::string_view bytes = m_dictionary.Bytes();
    RecordFinder finder(bytes, pattern);
    Collect collect(finder);
    const WordRecords records = finder.Run(collect);
    ThrowIfCutShort();
    std::vector<Fit>& fits = collect.fits;
    ForEachFittingPhrase(pattern, &records, [&fits](const Phrase& phrase) {
        fits.push_back({phrase.text, kPhrase, phrase.rank});
    });
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return ListBoxOrder(a.word, b.word); });
    const WordRanks ranks =
        canRank ? DecodeWordRanks(bytes.substr(records.end), records.count) : WordRanks{};
    if (SortsByCommonness(canRank, records.count, ranks)) {
        // A phrase counts as much rarer as the word cost says, as in a multi-word answer.
        const auto key = [&ranks](const Fit& fit) {
            return fit.index == kPhrase ? PhraseCost(fit.phraseRank)
                                        : RankSortKey(ranks, fit.index) + 0U;
        };
        std::stable_sort(fits.begin(), fits.end(),
                         [&key](const Fit& a, const Fit& b) { return key(a) < key(b); });
    }
    for (const Fit& fit : fits) {
        if (!write(fit.word)) {
            break;
        }
    }
    return !fits.empty();
}

// The dictionary's phrases that fit come first; a choice of words that spells one of them is not
// listed again. The commonest first: every answer is seen before the first can be written,
// unless the pattern lets the cheapest be found first.
bool PatternAnswers::ListSeveralWords(const QueryPattern& pattern, std::size_t limit,
                                      const CanRank& canRank, const Write& write) {
    if (m_dictionary.words.empty() && m_dictionary.size != 0) {
        DecodeWordImage(m_dictionary);
        ThrowIfCutShort();
    }
    const WordViews& words = m_dictionary.words;
    const WordRanks& ranks = m_dictionary.ranks;
    std::vector<Phrase> phrases;
    std::unordered_set<std::string_view> phraseTexts;
    ForEachFittingPhrase(pattern, nullptr, [&](const Phrase& phrase) {
        phrases.push_back(phrase);
        phraseTexts.insert(phrase.text);
    });
    Speller spell(words);
    if (!SortsByCommonness(canRank, words.size(), ranks)) {
        bool more = true;
        std::size_t written = 0;
        for (const Phrase& phrase : phrases) {
            ++written;
            if (!(more = write(phrase.text))) {
                break;
            }
        }
        if (more) {
            ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
                const std::string& spelt = spell(answer);
                if (phraseTexts.contains(spelt)) {
                    return true;
                }
                ++written;
                return write(spelt);
            });
        }
        ThrowIfCutShort();
        return written != 0;
    }
    CheapestKept kept(limit);
    for (const Phrase& phrase : phrases) {
        kept.Keep(PhraseCost(phrase.rank), phrase.text, nullptr);
    }
    const auto keepAnswer = [&](const std::vector<std::uint32_t>& answer, unsigned cost) {
        if (phrases.empty() || !phraseTexts.contains(spell(answer))) {
            kept.Keep(cost, {}, &answer);
        }
    };
    if (limit != 0 && pattern.RequiredLetters().empty()) {
        // Once the limit's worth and the phrases' are kept, no later answer can displace one
        // (equals keep their order).
        std::size_t taken = 0;
        ForEachAnswerCommonestFirst(pattern, words, ranks,
                                    [&](const std::vector<std::uint32_t>& answer, unsigned cost) {
                                        keepAnswer(answer, cost);
                                        return ++taken < limit + phrases.size();
                                    });
    } else {
        ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
            unsigned cost = 0;
            for (const std::uint32_t index : answer) {
                cost += WordCost(words, ranks, index);
            }
            keepAnswer(answer, cost);
            return true;
        });
    }
    ThrowIfCutShort();
    for (const CheapestKept::Answer& answer : kept.Sorted()) {
        if (!write(!answer.phrase.empty() ? answer.phrase
                                          : std::string_view(spell(answer.words)))) {
            break;
        }
    }
    return kept.Seen() != 0;
}
