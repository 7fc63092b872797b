#include "search/words_within.h"

#include <array>

std::vector<std::uint32_t> WordsWithin(const WordList& words, std::string_view letters,
                                       std::size_t minLength, const QueryPattern* pattern) {
    std::array<int, 256> available{};
    for (const char c : letters) {
        ++available[static_cast<unsigned char>(c)];
    }
    std::vector<std::uint32_t> made;
    std::array<int, 256> used{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty() || word.size() > letters.size() || word.size() < minLength ||
            (pattern != nullptr && !pattern->MatchesWord(0, word))) {
            continue;
        }
        bool fits = true;
        for (const char c : word) {
            fits = fits && ++used[static_cast<unsigned char>(c)] <=
                               available[static_cast<unsigned char>(c)];
        }
        for (const char c : word) {
            used[static_cast<unsigned char>(c)] = 0;
        }
        if (fits) {
            made.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return made;
}
