/*
 * Finds how a clue's word pieces can spell each candidate answer, and derives extra pieces from
 * indicator words. Builder stores every piece in a letter trie, tagged with the bitmask of words
 * that give it. For each candidate it runs a left-to-right search: m_at[place] holds the distinct
 * sets of used words that reach that letter, extended either by a piece placed beside (Beside) or
 * by a piece split around another (Inside). A way reaching the end with two or more words, and not
 * both end words, is rendered by walking back through each step's usedBefore. AddCharades runs one
 * Builder over all candidates; AddIndicatedPieces grows the pieces beforehand.
 */
#include "lookup/charades.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

using WordSet = std::uint32_t; // bit i: the clue's word i has given its piece
// WordSet has 32 bits, so words past the 32nd never give a piece.
constexpr std::size_t kMostWords = 32;
constexpr std::size_t kLetters = 26;

// A run of the answer's letters that one word gave.
struct Run {
    std::size_t at = 0;
    std::size_t length = 0;
    WordSet word = 0;
};

// One way to a place in the answer: the words used so far, and the step that came last, a piece
// or a piece inside another (the outer's letters on either side of the inner's).
struct Reached {
    // Together with usedBefore, this lets Shown find the previous step: the way at from whose used
    // set equals usedBefore. Reach keeps one way per used set at each place, so that way is
    // unique.
    WordSet used = 0;
    std::size_t from = 0; // the place the step began at
    WordSet usedBefore = 0;
    Run piece;
    Run outer; // length 0: none; else its letters before the piece, and after
    std::size_t outerAfter = 0;
};

class Builder {
public:
    Builder(const CluePieces& pieces, const std::vector<std::string>& words) : m_words(words) {
        // Node 0 is the trie's root, which is why a next value of 0 can mean "no child".
        m_nodes.emplace_back();
        const std::size_t count = std::min({pieces.size(), words.size(), kMostWords});
        for (std::size_t word = 0; word < count; ++word) {
            for (const std::string& piece : pieces[word]) {
                // Empty pieces, and pieces with any character outside a–z, are skipped, so trie
                // indexes stay within 0–25.
                if (!piece.empty() &&
                    std::ranges::all_of(piece, [](char c) { return c >= 'a' && c <= 'z'; })) {
                    Add(piece, WordSet{1} << word);
                }
            }
        }
        // The mask holds the first word's bit and the last word's bit. For 5 words it is 0b10001;
        // when there are no words it is bit 0 alone.
        m_ends = WordSet{1} | (WordSet{1} << (count == 0 ? 0 : count - 1));
    }

    // How the pieces build the answer's letters (lower case), or empty.
    std::string Build(std::string_view letters, bool containers) {
        // Most candidates begin or end with letters no piece does.
        if (m_nodes[0].next[static_cast<std::size_t>(letters.front() - 'a')] == 0 ||
            !m_lasts[static_cast<std::size_t>(letters.back() - 'a')]) {
            // AddCharades only passes non-empty letters, which front() and back() need. The root's
            // children cover the first letters of every piece, and m_lasts covers their last
            // letters.
            return {};
        }
        // The ways kept from the candidate before, emptied.
        if (m_at.size() < letters.size() + 1) {
            // m_at only grows and is reused across candidates. Only the places this candidate uses
            // are cleared below.
            m_at.resize(letters.size() + 1);
        }
        for (std::size_t place = 0; place <= letters.size(); ++place) {
            m_at[place].clear();
        }
        // The search starts at place 0 with no words used; that way's zero used set is what ends
        // the walk back in Shown.
        m_at[0].push_back(Reached{});
        // Every step advances at least one letter, so all ways into a place already exist by the
        // time that place is extended.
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
                return Shown(letters, end);
            }
        }
        return {};
    }

private:
    // The pieces in a trie: from each node, the next letter's, and the words whose piece ends
    // there.
    struct Node {
        std::array<std::int32_t, kLetters> next{};
        WordSet givers = 0;
    };
    // Walks the trie letter by letter, adding nodes as needed, then marks the final node with the
    // giving word's bit.
    void Add(const std::string& piece, WordSet word) {
        std::size_t node = 0;
        for (const char c : piece) {
            const auto letter = static_cast<std::size_t>(c - 'a');
            if (m_nodes[node].next[letter] == 0) {
                m_nodes[node].next[letter] = static_cast<std::int32_t>(m_nodes.size());
                m_nodes.emplace_back();
            }
            node = static_cast<std::size_t>(m_nodes[node].next[letter]);
        }
        // A node with no givers yet means this spelling is new. Each distinct spelling of two or
        // more letters therefore enters m_outers once, even when several words give it.
        if (m_nodes[node].givers == 0 && piece.size() >= 2) {
            m_outers.push_back(piece);
        }
        m_lasts[static_cast<std::size_t>(piece.back() - 'a')] = true;
        m_nodes[node].givers |= word;
    }
    // Each length of piece that spells the letters from place on, with the words that give it.
    template <typename Each>
    void Spelt(std::string_view letters, std::size_t place, const Each& each) const {
        // Follows the trie along the letters from place and calls each for every prefix that is a
        // whole piece, shortest first. It stops at the first letter without a branch.
        std::size_t node = 0;
        for (std::size_t at = place; at < letters.size(); ++at) {
            const std::int32_t next =
                m_nodes[node].next[static_cast<std::size_t>(letters[at] - 'a')];
            if (next == 0) {
                return;
            }
            node = static_cast<std::size_t>(next);
            if (m_nodes[node].givers != 0) {
                each(at + 1 - place, m_nodes[node].givers);
            }
        }
    }
    // Used only with strings taken from m_outers, which are all in the trie, so every step finds a
    // child.
    [[nodiscard]] WordSet Givers(std::string_view piece) const {
        std::size_t node = 0;
        for (const char c : piece) {
            node = static_cast<std::size_t>(m_nodes[node].next[static_cast<std::size_t>(c - 'a')]);
        }
        return m_nodes[node].givers;
    }
    // Keeps only the first way found for each distinct used set at a place. This caps the ways per
    // place and keeps the walk back in Shown unambiguous.
    void Reach(std::size_t place, const Reached& reached) {
        auto& ways = m_at[place];
        if (std::ranges::none_of(ways,
                                 [&](const Reached& way) { return way.used == reached.used; })) {
            ways.push_back(reached);
        }
    }
    // A piece that spells the letters from place on.
    void Beside(std::string_view letters, std::size_t place, WordSet used) {
        Spelt(letters, place, [&](std::size_t length, WordSet givers) {
            // Words already used are dropped from givers. Each remaining word then forms its own
            // way, taken lowest bit first: givers & -givers isolates the lowest bit, so 0b0110
            // gives 0b0010.
            for (givers &= ~used; givers != 0; givers &= givers - 1) {
                const WordSet word = givers & -givers;
                Reach(place + length, {used | word, place, used, {place, length, word}, {}, 0});
            }
        });
    }
    // A piece spelt around another from place on.
    void Inside(std::string_view letters, std::size_t place, WordSet used) {
        // An outer piece is split after split letters, and an inner piece is spelt between its two
        // parts. For letters "paint": outer "pat" split 2 gives "pa", inner "in", then rest "t",
        // reaching place 5.
        for (const std::string& outer : m_outers) {
            // The outer must start with the letter at place and leave at least one letter after
            // itself, so an inner piece of one letter or more can fit.
            if (outer.front() != letters[place] || place + outer.size() >= letters.size()) {
                continue;
            }
            const WordSet outerGivers = Givers(outer) & ~used;
            for (std::size_t split = 1; outerGivers != 0 && split < outer.size(); ++split) {
                // Checks only the letter this split adds to the outer's prefix; earlier letters
                // passed on earlier splits. Once the prefix differs, no longer split can match.
                if (letters[place + split - 1] != outer[split - 1]) {
                    break;
                }
                const std::string_view rest = std::string_view(outer).substr(split);
                Spelt(letters, place + split, [&](std::size_t inner, WordSet inners) {
                    // The outer's rest must follow the inner piece at once. substr stops at the
                    // end of letters, so a rest that would run past the end fails the comparison.
                    if (letters.substr(place + split + inner, rest.size()) != rest) {
                        return;
                    }
                    for (WordSet outers = outerGivers; outers != 0; outers &= outers - 1) {
                        const WordSet outerWord = outers & -outers;
                        // The inner piece's word must differ from the outer's word and from every
                        // word already used. Of the words left, only the lowest is tried for each
                        // outer word.
                        const WordSet innerWords = inners & ~used & ~outerWord;
                        if (innerWords != 0) {
                            const WordSet innerWord = innerWords & -innerWords;
                            Reach(place + outer.size() + inner, {used | outerWord | innerWord,
                                                                 place,
                                                                 used,
                                                                 {place + split, inner, innerWord},
                                                                 {place, split, outerWord},
                                                                 rest.size()});
                        }
                    }
                });
            }
        }
    }
    // Capitalises the run's letters; a run of length 0 gives an empty string.
    [[nodiscard]] std::string Shown(std::string_view letters, const Run& run) const {
        std::string shown;
        for (const char c : letters.substr(run.at, run.length)) {
            shown += static_cast<char>(c - 'a' + 'A');
        }
        return shown;
    }
    [[nodiscard]] std::string Word(WordSet word) const {
        // word has exactly one bit set, so countr_zero gives that word's index in m_words.
        return " (" + Quoted(m_words[static_cast<std::size_t>(std::countr_zero(word))]) + ")";
    }
    // The steps that reached the end, first to last.
    [[nodiscard]] std::string Shown(std::string_view letters, const Reached& end) const {
        std::vector<const Reached*> steps;
        // Follows usedBefore back to the start way, whose used set is 0. Each predecessor exists
        // because every step was made from a way that Reach keeps and never removes.
        for (const Reached* step = &end; step->used != 0;) {
            steps.push_back(step);
            const WordSet usedBefore = step->usedBefore;
            step = &*std::ranges::find_if(m_at[step->from], [usedBefore](const Reached& way) {
                return way.used == usedBefore;
            });
        }
        std::string shown;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            const Reached& step = **it;
            // Steps are joined with " + ". A container step reads as the inner piece and its word,
            // then " in ", then the outer's two parts joined, then the outer's word.
            shown +=
                (shown.empty() ? "" : " + ") + Shown(letters, step.piece) + Word(step.piece.word);
            if (step.outer.length != 0) {
                const std::size_t after = step.piece.at + step.piece.length;
                shown += " in " + Shown(letters, step.outer) +
                         Shown(letters, Run{after, step.outerAfter, 0}) + Word(step.outer.word);
            }
        }
        return shown;
    }

    // Held by reference: the Builder must not outlive the words it was given.
    const std::vector<std::string>& m_words;
    std::vector<Node> m_nodes;
    std::vector<std::string> m_outers;    // the pieces of two letters or more
    std::array<bool, kLetters> m_lasts{}; // the letters pieces end with
    WordSet m_ends = 0;
    std::vector<std::vector<Reached>> m_at; // by place in the answer: the ways there
};

} // namespace

// Fewer than kFewestCharadeWords words leave no room for two pieces plus a definition, so nothing
// is added.
void AddCharades(const CluePieces& pieces, const std::vector<std::string>& words,
                 const std::vector<std::string>& candidates, std::vector<Evidence>& evidence,
                 std::size_t containerCandidates, const CluePieces& alone) {
    if (words.size() < kFewestCharadeWords) {
        return;
    }
    Builder builder(pieces, words);
    // Containers are costly, so they are tried only when the candidate list is short: at most
    // containerCandidates entries.
    const bool containers = candidates.size() <= containerCandidates;
    std::string letters;
    for (const std::string& candidate : candidates) {
        letters.clear();
        // Capitals are lowercased and spaces dropped, so "ICE CREAM" becomes "icecream". Any other
        // character drops the candidate.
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
        // One Builder serves every candidate, reusing its trie and its m_at storage.
        if (std::string built = builder.Build(letters, containers); !built.empty()) {
            evidence.push_back(Found(candidate, EvidenceSource::Charade, std::move(built)));
            continue;
        }
        // The fallback applies only when no build was found: the whole answer must equal one piece
        // from alone. The first such word is credited.
        for (std::size_t word = 0; word < alone.size() && word < words.size(); ++word) {
            if (std::ranges::find(alone[word], letters) != alone[word].end()) {
                std::string shown = candidate;
                std::erase(shown, ' ');
                evidence.push_back(Found(candidate, EvidenceSource::Charade,
                                         shown + " (" + Quoted(words[word]) + ")"));
                break;
            }
        }
    }
}

namespace {

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// Where a word's middle letter starts, and how many there are: one for an odd length, two for
// an even one.
std::pair<std::size_t, std::size_t> Middle(std::string_view text) {
    // Middle letters of a word: for "rome" (size 4) it starts at 1 with 2 letters, "om"; for "pru"
    // (size 3) it starts at 1 with 1 letter. Callers pass non-empty text.
    return {(text.size() - 1) / 2, 2 - text.size() % 2};
}

// Into given, and derived when there is one.
void Give(std::vector<std::string>& given, std::string piece, std::vector<std::string>* derived) {
    // Empty pieces, and pieces the word already gives, are skipped. derived therefore receives
    // only pieces that are truly new.
    if (!piece.empty() && std::ranges::find(given, piece) == given.end()) {
        if (derived != nullptr) {
            derived->push_back(piece);
        }
        given.push_back(std::move(piece));
    }
}

} // namespace

void AddIndicatedPieces(const std::vector<std::string>& words, CluePieces& pieces,
                        CluePieces* derived) {
    const std::size_t count = std::min(words.size(), pieces.size());
    if (derived != nullptr) {
        // derived gets one empty list per word, so its indexes line up with pieces.
        derived->assign(count, {});
    }
    const auto into = [derived](std::size_t word) {
        return derived != nullptr ? &(*derived)[word] : nullptr;
    };
    // What each word gave before any indicator added to it.
    const CluePieces own(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t at = 0; at < count; ++at) {
        const std::string& word = words[at];
        // The words beside it, which it tells what to give.
        std::vector<std::size_t> beside;
        if (at > 0) {
            beside.push_back(at - 1);
        }
        // The word after, past an "of" (heart of Rome: OM).
        const std::size_t after = at + 2 < count && words[at + 1] == "of" ? at + 2 : at + 1;
        if (after < count) {
            beside.push_back(after);
        }
        for (const std::size_t next : beside) {
            const std::string& text = words[next];
            if (text.empty()) {
                continue;
            }
            if (OneOf(word, {"first", "initially", "head", "leader", "start", "opening",
                             "originally", "top", "front", "initial", "firstly"})) {
                Give(pieces[next], text.substr(0, 1), into(next));
            } else if (OneOf(word, {"last", "finally", "end", "ultimately", "tail", "lastly"})) {
                Give(pieces[next], text.substr(text.size() - 1), into(next));
            } else if (OneOf(word, {"heart", "centre", "center", "middle", "core", "midst"})) {
                const auto [middle, length] = Middle(text);
                Give(pieces[next], text.substr(middle, length), into(next));
            } else if (OneOf(word, {"empty", "emptied", "hollow", "gutted", "vacant"}) &&
                       text.size() >= 3) {
                Give(pieces[next], std::string{text.front(), text.back()}, into(next));
            }
            // Shortening, trimming and reversal apply only to pieces of three letters or more.
            // "mostly" turns "hope" into "hop"; "heartless" turns "beard" into "berd".
            for (const std::string& piece : own[next]) {
                if (piece.size() < 3) {
                    continue;
                }
                if (OneOf(word, {"endless", "curtailed", "mostly", "almost", "nearly", "shortly",
                                 "briefly", "unfinished", "incomplete", "docked", "clipped"})) {
                    Give(pieces[next], piece.substr(0, piece.size() - 1), into(next));
                } else if (OneOf(word, {"headless", "beheaded", "topless", "leaderless"})) {
                    Give(pieces[next], piece.substr(1), into(next));
                } else if (OneOf(word, {"heartless", "disheartened"})) {
                    const auto [middle, length] = Middle(piece);
                    Give(pieces[next], piece.substr(0, middle) + piece.substr(middle + length),
                         into(next));
                } else if (OneOf(word, {"back", "returned", "returning", "reversed", "reflected",
                                        "raised", "retiring", "recalled", "retreating"})) {
                    Give(pieces[next], std::string(piece.rbegin(), piece.rend()), into(next));
                }
            }
        }
        // The first letters of a run of words before it or after it (Tops of Egyptian pyramids:
        // EP), given by the indicator.
        if (OneOf(word, {"initially", "leaders", "heads", "tops", "starts", "openers", "initials",
                         "firsts"})) {
            // Run indicators give their initials to the indicator word itself, not to its
            // neighbours. They use runs of 2 to 5 words on each side.
            constexpr std::size_t kLongestRun = 5;
            for (std::size_t length = 2; length <= kLongestRun; ++length) {
                std::string before;
                // Earlier words come first. With "red alert initially", a run of 2 before gives
                // "ra". A run that would reach past the start comes out short and is not given.
                for (std::size_t k = length; k >= 1 && at >= k; --k) {
                    before += words[at - k].substr(0, 1);
                }
                if (before.size() == length) {
                    Give(pieces[at], before, into(at));
                }
                std::string after;
                // An empty word contributes no letter, so its run comes out short and is skipped.
                for (std::size_t k = 1; k <= length && at + k < count; ++k) {
                    after += words[at + k].substr(0, 1);
                }
                if (after.size() == length) {
                    Give(pieces[at], after, into(at));
                }
            }
        }
    }
}
