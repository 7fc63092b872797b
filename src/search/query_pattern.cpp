/*
 * Parses the patterns a solver types into words of elements, each element either one character
 * drawn from a set of bytes or a star, and tests words, phrases and whole answers against them.
 * Parse folds the text to capitals and splits off a trailing enumeration; ParseWords builds the
 * elements, and ParseEnumerated checks that the words agree with the lengths. FromEnumeration,
 * FromLetterBoxes, ParseWords and CutInto each finish with Measure, which derives each word's
 * fixed length and fixed letters and the first word's quick-test sets; MatchesWord, MayMatch and
 * the phrase searches read these. Required and forbidden letters are held apart from the words,
 * and HoldsRequiredLetters checks them on a whole answer.
 */
#include "search/query_pattern.h"

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The 26 capitals as byte positions: the choices an unknown letter (?, a star, an enumerated
// place) may take.
QueryPattern::CharacterSet Letters() {
    QueryPattern::CharacterSet set;
    for (int c = 'A'; c <= 'Z'; ++c) {
        set.set(static_cast<std::size_t>(c));
    }
    return set;
}

// Each byte of letters marks its own position, so a repeated letter changes nothing.
QueryPattern::CharacterSet Of(std::string_view letters) {
    QueryPattern::CharacterSet set;
    for (const char c : letters) {
        set.set(static_cast<unsigned char>(c));
    }
    return set;
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Gives the character for an error message: a printable one in quotes, and a control or non-ASCII
// byte as two hex digits (0xC3 gives "byte \xC3"), so the message never carries a raw byte.
std::string Quoted(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        return std::string("byte \\x") + kHex[byte >> 4] + kHex[byte & 0xF];
    }
    return std::string("'") + c + "'";
}

// The set of letters "[AEI]" or "[^E]" that opens at i in body; i is left on its ']'.
QueryPattern::CharacterSet LetterSet(std::string_view body, std::size_t& i,
                                     const QueryPattern::CharacterSet& letters) {
    // The first ']' after i closes the set, so a '[' inside is never nested; it fails the letter
    // check below.
    const std::size_t close = body.find(']', i);
    if (close == std::string_view::npos) {
        throw PatternError("'[' without its ']'", i);
    }
    std::string_view inside = body.substr(i + 1, close - i - 1);
    // Only a leading '^' negates; "[^]" leaves nothing inside and is rejected as empty.
    const bool negated = inside.starts_with('^');
    if (negated) {
        inside.remove_prefix(1);
    }
    if (inside.empty()) {
        throw PatternError("an empty set of letters", i);
    }
    // The reported position skips the '[' and any '^': in "[^E1]" with i at 0, the '1' (k = 1) is
    // reported at 0 + 1 + 1 + 1 = 3.
    for (std::size_t k = 0; k < inside.size(); ++k) {
        if (!IsLetter(inside[k])) {
            throw PatternError(Quoted(inside[k]) + " is not a letter",
                               i + 1 + (negated ? 1 : 0) + k);
        }
    }
    // i is left on the ']' because the caller's loop steps past it with its own ++i.
    i = close;
    // A negated set is taken within the letters it is given, so [^E] is the other 25 capitals and
    // never admits a non-letter byte.
    return negated ? letters & ~Of(inside) : Of(inside);
}

} // namespace

QueryPattern QueryPattern::Parse(std::string_view text) {
    // The length is checked on the text as given, before any folding.
    if (text.size() > kMaxLength) {
        throw PatternError(
            "a pattern is at most " + std::to_string(kMaxLength) + " characters long", kMaxLength);
    }
    const std::string capitals = QueryCapitals(text);
    // A trailing enumeration: "(3,4)" alone, or after the letters it describes.
    const std::string_view body = capitals;
    // Only the last '(' counts, and only when the text ends with ')': "C?T D?G (3,3)" gives body
    // "C?T D?G " and lengths "3,3", with open at 8.
    if (const std::size_t open = body.rfind('(');
        open != std::string_view::npos && body.ends_with(')')) {
        return ParseEnumerated(body.substr(0, open), body.substr(open + 1, body.size() - open - 2),
                               open);
    }
    return ParseWords(body);
}

QueryPattern QueryPattern::ParseEnumerated(std::string_view body, std::string_view lengths,
                                           std::size_t open) {
    QueryPattern enumeration;
    // Errors from the lengths give positions within them; adding open + 1 points them into the
    // whole text.
    try {
        enumeration = FromEnumeration(lengths);
    } catch (const PatternError& error) {
        throw PatternError(error.what(), open + 1 + error.Position());
    }
    while (body.ends_with(' ')) {
        body.remove_suffix(1);
    }
    // An enumeration alone shapes words even for a single word such as "(5)", so that word takes
    // no phrase.
    enumeration.m_shapesWords = true;
    if (body.empty()) {
        return enumeration;
    }
    QueryPattern pattern = Parse(body);
    // Letters typed together are cut by the enumeration's lengths: "C?TD?G (3,3)" becomes "C?T
    // D?G". Each slice counts one character per element, which * and [ ] would break, so they are
    // refused.
    if (pattern.WordCount() == 1 && enumeration.WordCount() > 1) {
        // Letters without spaces, cut into the enumeration's words.
        if (body.find_first_of("*[") != std::string_view::npos) {
            throw PatternError("to use * or [ ] with an enumeration, write the pattern's "
                               "words apart",
                               open);
        }
        std::string spaced;
        std::size_t at = 0;
        for (std::size_t w = 0; w < enumeration.WordCount(); ++w) {
            const std::size_t length = enumeration.FixedLength(w);
            // An enumeration needing more characters than the body has fails here, before substr
            // runs past the end.
            if (at + length > body.size()) {
                throw PatternError("the enumeration is longer than the pattern", open);
            }
            spaced +=
                std::string(body.substr(at, length)) + (w + 1 < enumeration.WordCount() ? " " : "");
            at += length;
        }
        // Characters left over after the last word also mean a mismatch.
        if (at != body.size()) {
            throw PatternError("the enumeration does not fit the pattern", open);
        }
        QueryPattern cut = Parse(spaced);
        cut.m_shapesWords = true;
        return cut;
    }
    // Each enumerated word must exist in the pattern, and a word with a star (fixed length 0)
    // accepts any length: "C* D?G (3,3)" passes with its star kept.
    for (std::size_t w = 0; w < enumeration.WordCount(); ++w) {
        if (w >= pattern.WordCount() ||
            (pattern.FixedLength(w) != 0 && pattern.FixedLength(w) != enumeration.FixedLength(w))) {
            throw PatternError("the enumeration does not fit the pattern", open);
        }
    }
    // The loop above cannot catch a pattern with more words than the enumeration; this catches it.
    if (pattern.WordCount() != enumeration.WordCount()) {
        throw PatternError("the enumeration does not fit the pattern", open);
    }
    pattern.m_shapesWords = true;
    return pattern;
}

QueryPattern QueryPattern::ParseWords(std::string_view body) {
    QueryPattern pattern;
    // Parsing starts with one empty word; each ' ' or '/' opens the next, so a leading, doubled or
    // trailing break leaves an empty word and throws.
    pattern.m_words.emplace_back();
    static const CharacterSet kLetters = Letters();
    static const CharacterSet kVowels = Of("AEIOU");
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        Word& word = pattern.m_words.back();
        if (c == ' ' || c == '/') {
            if (word.empty()) {
                throw PatternError("a word of the pattern is empty", i);
            }
            // Checked before a word is added: a break that would make word kMaxWords + 1 throws.
            if (pattern.m_words.size() == kMaxWords) {
                throw PatternError("a pattern has at most " + std::to_string(kMaxWords) + " words",
                                   i);
            }
            pattern.m_words.emplace_back();
        } else if (c == '?' || c == '.' || c == '_') {
            word.push_back({false, kLetters});
        } else if (c == '*') {
            // Consecutive stars collapse into one, so "A**B" yields the same elements as "A*B" and
            // the two patterns compare equal.
            if (word.empty() || !word.back().star) {
                word.push_back({true, kLetters});
            }
        } else if (c == '@') {
            word.push_back({false, kVowels});
        } else if (c == '#') {
            word.push_back({false, kLetters & ~kVowels});
        } else if (c == '[') {
            word.push_back({false, LetterSet(body, i, kLetters)});
        } else if (IsLetter(c)) {
            word.push_back({false, Of(std::string_view(&c, 1))});
        } else {
            throw PatternError(Quoted(c) + " is not a letter or a pattern sign", i);
        }
    }
    if (pattern.m_words.back().empty()) {
        throw PatternError("a word of the pattern is empty", body.size());
    }
    // With one word, only an enumeration (set by ParseEnumerated) makes the pattern shape words.
    pattern.m_shapesWords = pattern.m_words.size() > 1;
    pattern.Measure();
    return pattern;
}

char QueryPattern::RarestHeldLetter() const {
    // Ranked by position in this string, the lowest index winning: fixed letters "ZQ" give Q
    // (index 0) over Z (index 2). Only the first word's letters and the required letters are
    // searched.
    constexpr std::string_view kRarestFirst = "QJZXKVBPGWYFMCULDHRSNIOATE";
    char rarest = 0;
    std::size_t rank = kRarestFirst.size();
    for (const std::string* letters : {&FixedLetters(0), &m_with}) {
        for (const char letter : *letters) {
            if (const std::size_t at = kRarestFirst.find(letter); at < rank) {
                rank = at;
                rarest = letter;
            }
        }
    }
    return rarest;
}

QueryPattern QueryPattern::FromEnumeration(std::string_view lengths) {
    QueryPattern pattern;
    std::size_t at = 0;
    // The condition lets the number after the last separator be read; a trailing "," leaves an
    // empty number, which from_chars rejects. A '-' separates like a comma.
    while (at <= lengths.size()) {
        const std::size_t comma = std::min(lengths.find_first_of(",-", at), lengths.size());
        const std::string_view number = lengths.substr(at, comma - at);
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), length);
        // Each length must be a whole number from 1 to 255.
        if (error != std::errc() || end != number.data() + number.size() || length == 0 ||
            length > 255) {
            throw PatternError("an enumeration is word lengths separated by commas, as 3,4", at);
        }
        if (pattern.m_words.size() == kMaxWords) {
            throw PatternError("a pattern has at most " + std::to_string(kMaxWords) + " words", at);
        }
        pattern.m_words.emplace_back(length, Element{false, Letters()});
        at = comma + 1;
    }
    pattern.Measure();
    return pattern;
}

QueryPattern QueryPattern::FromLetterBoxes(std::string_view boxes) {
    QueryPattern pattern;
    Word& word = pattern.m_words.emplace_back();
    for (const char c : boxes) {
        // A blank box takes all 256 bytes, not just the letters; any other box takes exactly its
        // own byte, so the word's fixed length is the number of boxes.
        word.push_back({false, c == ' ' ? CharacterSet().set() : Of(std::string_view(&c, 1))});
    }
    pattern.Measure();
    return pattern;
}

// Must run after m_words changes. A word with a star gets fixed length 0; its fixed letters are
// those of elements with exactly one choice, repeats kept: "A?A*" gives "AA" and length 0.
void QueryPattern::Measure() {
    m_fixed.clear();
    for (const Word& word : m_words) {
        const bool star =
            std::any_of(word.begin(), word.end(), [](const Element& e) { return e.star; });
        m_fixed.push_back(star ? 0 : word.size());
    }
    m_letters.clear();
    for (const Word& word : m_words) {
        std::string letters;
        for (const Element& element : word) {
            if (!element.star && element.set.count() == 1) {
                for (std::size_t c = 0; c < element.set.size(); ++c) {
                    if (element.set.test(c)) {
                        letters += static_cast<char>(c);
                    }
                }
            }
        }
        m_letters.push_back(std::move(letters));
    }
    const Word& first = m_words.front();
    // Only a single-word pattern gets a quick test; with several words the lengths stay 0 and both
    // end sets stay full, so OpenAtBothEnds is true.
    m_fixedFirst = m_words.size() == 1 ? m_fixed.front() : 0;
    // The shortest match counts the elements that are not stars: "A*B" needs at least 2
    // characters.
    m_shortest = m_words.size() == 1
                     ? static_cast<std::size_t>(std::count_if(
                           first.begin(), first.end(), [](const Element& e) { return !e.star; }))
                     : 0;
    m_first.set();
    m_last.set();
    if (m_words.size() == 1 && !first.empty()) {
        // A star at an end may take every letter there, or none: then the next element is first.
        m_first = first.front().star ? CharacterSet().set() : first.front().set;
        m_last = first.back().star ? CharacterSet().set() : first.back().set;
    }
}

QueryPattern QueryPattern::CutInto(std::span<const std::size_t> lengths) const {
    std::size_t total = 0;
    for (const std::size_t length : lengths) {
        total += length;
    }
    // Only a single starless word can be cut, with lengths that add up to its own and none of
    // zero.
    if (m_words.size() != 1 || m_fixed.front() == 0 || total != m_fixed.front() ||
        std::find(lengths.begin(), lengths.end(), 0) != lengths.end()) {
        throw PatternError("the lengths do not add up to the pattern's", 0);
    }
    // Copying keeps the required and forbidden letters; a 15-element word cut as 6 and 9 gives
    // words of elements 0-5 and 6-14.
    QueryPattern cut = *this;
    cut.m_words.clear();
    auto at = m_words.front().begin();
    for (const std::size_t length : lengths) {
        cut.m_words.emplace_back(at, at + static_cast<std::ptrdiff_t>(length));
        at += static_cast<std::ptrdiff_t>(length);
    }
    cut.m_shapesWords = true;
    cut.Measure();
    return cut;
}

const QueryPattern::CharacterSet& QueryPattern::FirstOfWord(std::size_t place) const {
    static const CharacterSet kAny = CharacterSet().set();
    const Word& word = m_words[place];
    return word.empty() || word.front().star ? kAny : word.front().set;
}

std::size_t QueryPattern::FixedLength(std::size_t place) const {
    return m_fixed[place];
}

// Only the latest star is remembered for backtracking. For "A*E" against "ABE": A matches, the
// star is noted at text 1, E fails on B, the star takes B (it is in its set), and E then matches
// at text 2.
bool QueryPattern::Matches(const Word& word, std::string_view text) {
    // Glob matching: on a mismatch after a star, the star takes one more character.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < word.size() && word[p].star) {
            starAt = p++;
            starText = t;
        } else if (p < word.size() && word[p].set.test(static_cast<unsigned char>(text[t]))) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos &&
                   word[starAt].set.test(static_cast<unsigned char>(text[starText]))) {
            // The star takes one more letter, and the rest is tried again after it.
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so text may end before them.
    while (p < word.size() && word[p].star) {
        ++p;
    }
    return p == word.size();
}

bool QueryPattern::MatchesWord(std::size_t place, std::string_view word) const {
    const Word& pattern = m_words[place];
    const std::size_t fixed = m_fixed[place];
    // Each fixed letter is only looked for once, not counted; the glob match below settles
    // repeats.
    if (fixed == 0) {
        // Before the search a star needs, the letters the pattern fixes must be there at all.
        for (const char letter : m_letters[place]) {
            if (word.find(letter) == std::string_view::npos) {
                return false;
            }
        }
        return Matches(pattern, word);
    }
    // Without a star, the lengths must agree and each character must be in its element's set.
    if (word.size() != fixed) {
        return false;
    }
    for (std::size_t k = 0; k < fixed; ++k) {
        if (!pattern[k].set.test(static_cast<unsigned char>(word[k]))) {
            return false;
        }
    }
    return true;
}

bool QueryPattern::MatchesPhrase(std::string_view phrase) const {
    if (m_words.size() == 1) {
        return MatchesWord(0, phrase); // no element takes a space
    }
    // The phrase is split at each space; every word but the last must end at one and the last must
    // have none, so a phrase with another number of words fails.
    for (std::size_t place = 0; place < m_words.size(); ++place) {
        const std::size_t space = phrase.find(' ');
        const bool last = place + 1 == m_words.size();
        if (last != (space == std::string_view::npos)) {
            return false;
        }
        if (!MatchesWord(place, phrase.substr(0, space))) {
            return false;
        }
        phrase.remove_prefix(last ? phrase.size() : space + 1);
    }
    return true;
}

void QueryPattern::ForbidLetters(std::string_view letters) {
    // The forbidden set is replaced, not added to.
    m_without = Of(letters);
}

bool QueryPattern::HoldsRequiredLetters(std::string_view answer) const {
    if (m_with.empty() && m_without.none()) {
        return true;
    }
    // Each byte is counted, failing at once on a forbidden one; then each required letter uses up
    // one count, so "EE" requires two Es: TREE passes, while TEA fails on the second E.
    std::array<int, 256> counts{};
    for (const char c : answer) {
        const auto byte = static_cast<unsigned char>(c);
        if (m_without.test(byte)) {
            return false;
        }
        ++counts[byte];
    }
    for (const char c : m_with) {
        if (--counts[static_cast<unsigned char>(c)] < 0) {
            return false;
        }
    }
    return true;
}
