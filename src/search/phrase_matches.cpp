#include "search/phrase_matches.h"

#include <algorithm>

namespace {

void Letters(std::string_view phrase, std::string& letters) {
    letters.clear();
    for (const char c : phrase) {
        if (c != ' ') {
            letters += c;
        }
    }
}

} // namespace

bool PhraseMatches::Fits(const QueryPattern& pattern, std::string_view phrase,
                         std::size_t letterCount, std::string& letters) {
    if (pattern.WordCount() > 1) {
        return pattern.MatchesPhrase(phrase);
    }
    // A single word with an enumeration says there is no break: no phrase has none. Else the
    // quick test on the letters' count and ends before the letters are gathered.
    if (pattern.ShapesWords()) {
        return false;
    }
    const std::size_t count = letterCount;
    const std::size_t fixed = pattern.FixedMatchLength();
    if ((fixed != 0 && count != fixed) || count < pattern.ShortestMatch() ||
        !pattern.FirstCharacters().test(static_cast<unsigned char>(phrase.front())) ||
        !pattern.LastCharacters().test(static_cast<unsigned char>(phrase.back()))) {
        return false;
    }
    Letters(phrase, letters);
    return pattern.MatchesWord(0, letters);
}

void PhraseMatches::ForEachFit(const QueryPattern& pattern,
                               const std::function<void(const Phrase&)>& emit) const {
    if (pattern.WordCount() == 1 && pattern.ShapesWords()) {
        return;
    }
    // The letters a match of a pattern without stars has, to pass the others over at once.
    std::size_t total = 0;
    for (std::size_t place = 0; place < pattern.WordCount() && pattern.WordCount() > 1; ++place) {
        const std::size_t length = pattern.FixedLength(place);
        if (length == 0) {
            total = 0;
            break;
        }
        total += length;
    }
    std::string letters;
    std::vector<Phrase> fits;
    const bool whole = m_phrases.ForEach([&](const Phrase& phrase) {
        if (total != 0 && phrase.letters != total) {
            return;
        }
        if (Fits(pattern, phrase.text, phrase.letters, letters) && IsFoldedPhrase(phrase.text)) {
            if (pattern.WordCount() > 1) {
                Letters(phrase.text, letters);
            }
            if (pattern.HoldsRequiredLetters(letters)) {
                fits.push_back(phrase);
            }
        }
    });
    // A damaged block gives nothing.
    for (const Phrase& phrase : whole ? fits : std::vector<Phrase>{}) {
        emit(phrase);
    }
}

void PhraseMatches::ForEachAnagram(std::string_view letters, const QueryPattern* pattern,
                                   const std::function<void(const Phrase&)>& emit) const {
    std::string wanted(letters);
    std::ranges::sort(wanted);
    std::string sorted;
    std::string spaceless;
    m_phrases.ForEach([&](const Phrase& phrase) {
        if (phrase.letters != wanted.size() || !IsFoldedPhrase(phrase.text)) {
            return;
        }
        Letters(phrase.text, sorted);
        std::ranges::sort(sorted);
        if (sorted == wanted &&
            (pattern == nullptr || Fits(*pattern, phrase.text, phrase.letters, spaceless))) {
            emit(phrase);
        }
    });
}
