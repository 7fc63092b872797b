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
    // The letters every match holds (Q and Z of *Q*Z*), before the letters are gathered.
    for (const char c : pattern.FixedLetters(0)) {
        if (phrase.find(c) == std::string_view::npos) {
            return false;
        }
    }
    Letters(phrase, letters);
    return pattern.MatchesWord(0, letters);
}

void PhraseMatches::ForEachFit(const QueryPattern& pattern,
                               const std::function<void(const Phrase&)>& emit) const {
    if (pattern.WordCount() == 1 && pattern.ShapesWords()) {
        return;
    }
    // The letters a match of a pattern without stars has: only phrases of as many are walked.
    std::size_t total = pattern.WordCount() == 1 ? pattern.FixedMatchLength() : 0;
    for (std::size_t place = 0; place < pattern.WordCount() && pattern.WordCount() > 1; ++place) {
        const std::size_t length = pattern.FixedLength(place);
        if (length == 0) {
            total = 0;
            break;
        }
        total += length;
    }
    const std::size_t fewest = total != 0                 ? total
                               : pattern.WordCount() == 1 ? pattern.ShortestMatch()
                                                          : 0;
    const std::size_t most = total != 0 ? total : 255;
    std::string letters;
    std::vector<Phrase> fits;
    // A single word's first and last characters, which most phrases fail at once; where the
    // pattern leaves both open, a letter every match holds, the rarest: most phrases are then
    // passed by without a look.
    const bool single = pattern.WordCount() == 1;
    const PhraseEnds ends{pattern.FirstCharacters(), pattern.LastCharacters()};
    const char key = single && pattern.OpenAtBothEnds() ? pattern.RarestHeldLetter() : 0;
    // The letters every match holds: the chunks of phrases without them all are not read.
    std::uint32_t held = LetterMask(pattern.RequiredLetters());
    for (std::size_t place = 0; place < pattern.WordCount(); ++place) {
        held |= LetterMask(pattern.FixedLetters(place));
    }
    const bool whole = m_phrases.ForEach(
        [&](const Phrase& phrase) {
            if (TakesPart(phrase.text) && Fits(pattern, phrase.text, phrase.letters, letters) &&
                IsFoldedPhrase(phrase.text)) {
                if (pattern.WordCount() > 1) {
                    Letters(phrase.text, letters);
                }
                if (pattern.HoldsRequiredLetters(letters)) {
                    fits.push_back(phrase);
                }
            }
        },
        fewest, most, key, single && !pattern.OpenAtBothEnds() ? &ends : nullptr, held);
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
    std::vector<Phrase> fits;
    const bool whole = m_phrases.ForEach(
        [&](const Phrase& phrase) {
            if (!TakesPart(phrase.text) || !IsFoldedPhrase(phrase.text)) {
                return;
            }
            Letters(phrase.text, sorted);
            std::ranges::sort(sorted);
            if (sorted == wanted &&
                (pattern == nullptr || Fits(*pattern, phrase.text, phrase.letters, spaceless))) {
                fits.push_back(phrase);
            }
        },
        wanted.size(), wanted.size(), 0, nullptr, LetterMask(wanted));
    // A damaged block gives nothing.
    for (const Phrase& phrase : whole ? fits : std::vector<Phrase>{}) {
        emit(phrase);
    }
}
