#include "search/phrase_finder.h"

#include "base/list_box_order.h"
#include "search/word_finder.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The one-letter words a place of one letter takes beyond the dictionary's own: A and I, and
// the letter the pattern fixes there.
void AddOneLetterWords(const QueryPattern& pattern, std::size_t place, const WordViews& words,
                       std::vector<std::uint32_t>& fits) {
    if (pattern.FixedLength(place) != 1) {
        return;
    }
    std::string letters = "AI" + pattern.FixedLetters(place);
    for (const char letter : letters) {
        const std::size_t at = kLetters.find(letter);
        const std::string_view word = at != std::string_view::npos ? kLetters.substr(at, 1) : "";
        const bool listed = std::any_of(fits.begin(), fits.end(), [&](std::uint32_t index) {
            return AnswerWord(words, index) == word;
        });
        if (!word.empty() && !listed && pattern.MatchesWord(place, word)) {
            fits.push_back(static_cast<std::uint32_t>(words.size() + at));
        }
    }
    std::stable_sort(fits.begin(), fits.end(), [&words](std::uint32_t a, std::uint32_t b) {
        return ListBoxOrder(AnswerWord(words, a), AnswerWord(words, b));
    });
}

// The indices of the words that fit place of the pattern, in the results dialog's order.
std::vector<std::uint32_t> WordsFor(const QueryPattern& pattern, std::size_t place,
                                    const WordViews& words, bool wholeAnswer) {
    std::vector<std::uint32_t> fits;
    // A place of a fixed length passes every word of another length by its size alone.
    const std::size_t length = wholeAnswer ? 0 : pattern.FixedLength(place);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (length != 0 && word.size() != length) {
            continue;
        }
        const bool fit =
            wholeAnswer ? FitsWhole(pattern, word)
                        : word.find(' ') == std::string::npos && pattern.MatchesWord(place, word);
        if (fit) {
            fits.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::stable_sort(fits.begin(), fits.end(), [&words](std::uint32_t a, std::uint32_t b) {
        return ListBoxOrder(words[a], words[b]);
    });
    return fits;
}

// Every choice of a word a place, in the results dialog's order, that together hold the letters
// required. What each place still needs is carried down; the last place's words are filtered
// once for each need met there, so that only answers that hold the letters are visited.
class RequiredLetterWalk {
public:
    using Emit = std::function<bool(const std::vector<std::uint32_t>&)>;

    RequiredLetterWalk(const std::string& required, const WordViews& words,
                       const std::vector<std::vector<std::uint32_t>>& choices, const Emit& emit)
        : m_words(words), m_choices(choices), m_emit(emit), m_answer(choices.size()) {
        for (const char c : required) {
            const auto known = std::find_if(m_needs.begin(), m_needs.end(),
                                            [c](const auto& need) { return need.first == c; });
            if (known != m_needs.end()) {
                ++known->second;
            } else {
                m_needs.emplace_back(c, 1);
            }
        }
    }

    // Walks the places with a stack of its own, not by recursion: a pattern of thousands of
    // words takes no more of the call stack than one of two.
    void Run() {
        std::string need;
        for (const auto& letter : m_needs) {
            need += static_cast<char>(letter.second);
        }
        struct Level {
            const std::vector<std::uint32_t>* words; // the place's choices
            std::size_t next;                        // the next of them to try
            std::string need;                        // what the place and those after still need
        };
        std::vector<Level> levels;
        levels.push_back({&WordsAt(0, need), 0, std::move(need)});
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next == level.words->size()) {
                levels.pop_back();
                continue;
            }
            const std::size_t place = levels.size() - 1;
            const std::uint32_t index = (*level.words)[level.next++];
            m_answer[place] = index;
            if (place + 1 == m_choices.size()) {
                if (!m_emit(m_answer)) {
                    return;
                }
                continue;
            }
            std::string rest = Less(level.need, AnswerWord(m_words, index));
            const std::vector<std::uint32_t>& deeper = WordsAt(place + 1, rest);
            levels.push_back({&deeper, 0, std::move(rest)});
        }
    }

private:
    // The words to try at place: the last place's only those that meet what is still needed.
    const std::vector<std::uint32_t>& WordsAt(std::size_t place, const std::string& need) {
        return place + 1 == m_choices.size() ? LastWordsFor(need) : m_choices[place];
    }

    // What is still needed after word: each letter's count less what the word holds.
    std::string Less(const std::string& need, std::string_view word) const {
        std::string rest = need;
        for (std::size_t k = 0; k < m_needs.size(); ++k) {
            const auto held = std::count(word.begin(), word.end(), m_needs[k].first);
            rest[k] = static_cast<char>(std::max<long>(0, rest[k] - held));
        }
        return rest;
    }
    static bool Met(const std::string& need) {
        return std::all_of(need.begin(), need.end(), [](char c) { return c == 0; });
    }

    const std::vector<std::uint32_t>& LastWordsFor(const std::string& need) {
        auto [entry, added] = m_lastWords.try_emplace(need);
        if (added) {
            for (const std::uint32_t index : m_choices.back()) {
                if (Met(Less(need, AnswerWord(m_words, index)))) {
                    entry->second.push_back(index);
                }
            }
        }
        return entry->second;
    }

    const WordViews& m_words;
    const std::vector<std::vector<std::uint32_t>>& m_choices;
    const Emit& m_emit;
    std::vector<std::pair<char, int>> m_needs; // each letter required, and how often
    std::map<std::string, std::vector<std::uint32_t>> m_lastWords; // by what is still needed
    std::vector<std::uint32_t> m_answer;
};

} // namespace

std::string_view AnswerWord(const WordViews& words, std::uint32_t index) {
    return index < words.size() ? words[index] : kLetters.substr(index - words.size(), 1);
}

void SpellAnswer(const WordViews& words, const std::vector<std::uint32_t>& answer,
                 std::string& spelt) {
    spelt.clear();
    for (const std::uint32_t index : answer) {
        if (!spelt.empty()) {
            spelt += ' ';
        }
        spelt += AnswerWord(words, index);
    }
}

std::vector<std::vector<std::uint32_t>> PlaceChoices(const QueryPattern& pattern,
                                                     const WordViews& words) {
    std::vector<std::vector<std::uint32_t>> choices;
    for (std::size_t place = 0; place < pattern.WordCount(); ++place) {
        // A place like one before it has the same words: the list is walked once for them.
        std::size_t same = 0;
        while (same < place && !pattern.SameWord(same, place)) {
            ++same;
        }
        choices.push_back(same < place ? choices[same] : WordsFor(pattern, place, words, false));
        if (same == place) {
            AddOneLetterWords(pattern, place, words, choices.back());
        }
        std::erase_if(choices.back(), [&](std::uint32_t index) {
            return !pattern.AvoidsForbiddenLetters(AnswerWord(words, index));
        });
        if (choices.back().empty()) {
            return {};
        }
    }
    return choices;
}

void ForEachAnswer(const QueryPattern& pattern, const WordViews& words,
                   const std::function<bool(const std::vector<std::uint32_t>&)>& emit) {
    for (const std::uint32_t entry : WordsFor(pattern, 0, words, true)) {
        if (!emit({entry})) {
            return;
        }
    }
    if (pattern.WordCount() < 2) {
        return;
    }
    const std::vector<std::vector<std::uint32_t>> choices = PlaceChoices(pattern, words);
    if (choices.empty()) {
        return;
    }
    // An answer of one-letter words alone would be the pattern's own letters, whatever the list.
    const std::function<bool(const std::vector<std::uint32_t>&)> listed =
        [&](const std::vector<std::uint32_t>& answer) {
            const bool anyListed =
                std::any_of(answer.begin(), answer.end(),
                            [&](std::uint32_t index) { return !IsOneLetterWord(words, index); });
            return !anyListed || emit(answer);
        };
    RequiredLetterWalk walk(pattern.RequiredLetters(), words, choices, listed);
    walk.Run();
}
