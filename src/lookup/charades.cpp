#include "lookup/charades.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace {

using WordSet = std::uint32_t; // bit i: the clue's word i has given its piece
constexpr std::size_t kMostWords = 32;

// One way to a place in the answer: the words used so far, and the step that came last.
struct Reached {
    WordSet used = 0;
    std::size_t from = 0; // the place the step began at
    WordSet usedBefore = 0;
    std::string shown; // the step, as the reason shows it
};

class Builder {
public:
    Builder(const CluePieces& pieces, const std::vector<std::string>& words) : m_words(words) {
        const std::size_t count = std::min({pieces.size(), words.size(), kMostWords});
        for (std::size_t word = 0; word < count; ++word) {
            for (const std::string& piece : pieces[word]) {
                if (piece.empty()) {
                    continue;
                }
                auto [givers, added] = m_givers.try_emplace(piece, 0);
                if (added && piece.size() >= 2) {
                    m_outers.push_back(piece);
                }
                givers->second |= WordSet{1} << word;
                m_longest = std::max(m_longest, piece.size());
            }
        }
        m_ends = WordSet{1} | (WordSet{1} << (count == 0 ? 0 : count - 1));
    }

    // How the pieces build the answer's letters (lower case), or empty.
    std::string Build(const std::string& letters, bool containers) {
        m_at.assign(letters.size() + 1, {});
        m_at[0].push_back(Reached{});
        for (std::size_t place = 0; place < letters.size(); ++place) {
            for (std::size_t way = 0; way < m_at[place].size(); ++way) {
                const WordSet used = m_at[place][way].used;
                Beside(letters, place, used);
                if (containers) {
                    Inside(letters, place, used);
                }
            }
        }
        for (const Reached& end : m_at[letters.size()]) {
            // Two pieces or more, and an end of the clue left for the definition.
            if (std::popcount(end.used) >= 2 && (end.used & m_ends) != m_ends) {
                return Shown(end);
            }
        }
        return {};
    }

private:
    [[nodiscard]] WordSet Givers(std::string_view letters) const {
        const auto found = m_givers.find(letters);
        return found == m_givers.end() ? 0 : found->second;
    }
    [[nodiscard]] std::string Piece(std::string_view letters, WordSet word) const {
        std::string shown;
        for (const char c : letters) {
            shown += static_cast<char>(c - 'a' + 'A');
        }
        return shown + " (" + Quoted(m_words[static_cast<std::size_t>(std::countr_zero(word))]) +
               ")";
    }
    void Reach(std::size_t place, Reached reached) {
        auto& ways = m_at[place];
        if (std::ranges::none_of(ways,
                                 [&](const Reached& way) { return way.used == reached.used; })) {
            ways.push_back(std::move(reached));
        }
    }
    // A piece that spells the letters from place on.
    void Beside(const std::string& letters, std::size_t place, WordSet used) {
        for (std::size_t length = 1; length <= m_longest && place + length <= letters.size();
             ++length) {
            const std::string_view run = std::string_view(letters).substr(place, length);
            for (WordSet givers = Givers(run) & ~used; givers != 0; givers &= givers - 1) {
                const WordSet word = givers & -givers;
                Reach(place + length, {used | word, place, used, Piece(run, word)});
            }
        }
    }
    // A piece spelt around another from place on.
    void Inside(const std::string& letters, std::size_t place, WordSet used) {
        const std::string_view all(letters);
        for (const std::string& outer : m_outers) {
            if (outer.front() != letters[place] || place + outer.size() >= letters.size()) {
                continue;
            }
            const WordSet outerGivers = Givers(outer) & ~used;
            if (outerGivers == 0) {
                continue;
            }
            for (std::size_t split = 1; split < outer.size(); ++split) {
                if (all.substr(place, split) != std::string_view(outer).substr(0, split)) {
                    break;
                }
                const std::string_view rest = std::string_view(outer).substr(split);
                for (std::size_t inner = 1;
                     inner <= m_longest && place + outer.size() + inner <= letters.size();
                     ++inner) {
                    if (all.substr(place + split + inner, rest.size()) != rest) {
                        continue;
                    }
                    const std::string_view in = all.substr(place + split, inner);
                    for (WordSet outers = outerGivers; outers != 0; outers &= outers - 1) {
                        const WordSet outerWord = outers & -outers;
                        const WordSet inners = Givers(in) & ~used & ~outerWord;
                        if (inners != 0) {
                            const WordSet innerWord = inners & -inners;
                            Reach(place + outer.size() + inner,
                                  {used | outerWord | innerWord, place, used,
                                   Piece(in, innerWord) + " in " + Piece(outer, outerWord)});
                        }
                    }
                }
            }
        }
    }
    // The steps that reached the end, first to last.
    std::string Shown(const Reached& end) const {
        std::vector<const std::string*> steps;
        const Reached* step = &end;
        while (step->used != 0) {
            steps.push_back(&step->shown);
            const auto& before = m_at[step->from];
            const WordSet usedBefore = step->usedBefore;
            step = &*std::ranges::find_if(
                before, [usedBefore](const Reached& way) { return way.used == usedBefore; });
        }
        std::string shown;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            shown += (shown.empty() ? "" : " + ") + **it;
        }
        return shown;
    }

    const std::vector<std::string>& m_words;
    // Looked up by the answer's runs of letters, never copied for it.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, WordSet, Hash, std::equal_to<>> m_givers;
    std::size_t m_longest = 0;
    std::vector<std::string> m_outers; // the pieces of two letters or more
    WordSet m_ends = 0;
    std::vector<std::vector<Reached>> m_at; // by place in the answer: the ways there
};

} // namespace

void AddCharades(const CluePieces& pieces, const std::vector<std::string>& words,
                 const std::vector<std::string>& candidates, std::vector<Evidence>& evidence,
                 std::size_t containerCandidates) {
    if (words.size() < 3) {
        return;
    }
    Builder builder(pieces, words);
    const bool containers = candidates.size() <= containerCandidates;
    for (const std::string& candidate : candidates) {
        std::string letters;
        for (const char c : candidate) {
            if (c >= 'A' && c <= 'Z') {
                letters += static_cast<char>(c - 'A' + 'a');
            } else if (c != ' ') {
                letters.clear();
                break;
            }
        }
        if (letters.empty()) {
            continue;
        }
        if (std::string built = builder.Build(letters, containers); !built.empty()) {
            evidence.push_back(Found(candidate, EvidenceSource::Charade, std::move(built)));
        }
    }
}
