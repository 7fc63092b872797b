/*
 * Turns a clue's text into a ParsedClue. QueryCapitals gives the text the helpers read, and
 * WithoutExampleMarks blanks e.g., i.e. and etc. out of it. Each helper then fills one field from
 * either that folded text or the text as written. Only the capitals A to Z count as letters; every
 * other character ends a word or is dropped. The word list feeds the content words, the head word,
 * the abbreviation cues and the candidate definition spans, so ParseClue fills words before those.
 */
#include "lookup/parsed_clue.h"

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Right only for A to Z; every caller checks that first.
char Lower(char c) {
    return static_cast<char>(c - 'A' + 'a');
}

// The clue's words, possessives and quotes taken off (jousters' and jouster's: jouster).
std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    std::string word;
    const auto finish = [&] {
        // Trailing apostrophes go first, then a final 's, then any left inside: JOUSTER'S gives
        // jouster, and DON'T gives dont.
        while (!word.empty() && word.back() == '\'') {
            word.pop_back();
        }
        if (word.ends_with("'s")) {
            word.resize(word.size() - 2);
        }
        std::erase(word, '\'');
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
        word.clear();
    };
    for (const char c : folded) {
        if (c >= 'A' && c <= 'Z') {
            word += Lower(c);
        } else if (c == '\'' && !word.empty()) {
            word += c;
        } else {
            finish();
        }
    }
    finish();
    return words;
}

// Each word's letters as written: apostrophes dropped, nothing else taken off.
std::vector<std::string> Written(const std::string& folded) {
    // Starts with one empty word and opens another only after a non-empty one, so runs of spaces
    // or punctuation make no empty words; JOUSTER'S stays jousters.
    std::vector<std::string> words(1);
    for (const char c : folded) {
        if (c >= 'A' && c <= 'Z') {
            words.back() += Lower(c);
        } else if (c != '\'' && !words.back().empty()) {
            words.emplace_back();
        }
    }
    // Drops the empty word left open by trailing punctuation or by a clue with no letters.
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// A title, a Latin tag or a stop ends a word with a full stop without asking for an
// abbreviation.
bool AbbreviationSignal(const std::string& folded, const std::vector<std::string>& words) {
    static const std::unordered_set<std::string_view> kNotAsked = {
        "MR", "MRS", "MS", "MESSRS", "DR", "AL", "ETC", "EG", "IE", "VS", "JR", "SR"};
    // The cue words: abbr, briefly, or for or in followed by short or brief.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "abbr" || words[i] == "briefly" ||
            (i + 1 < words.size() && (words[i] == "for" || words[i] == "in") &&
             (words[i + 1] == "short" || words[i + 1] == "brief"))) {
            return true;
        }
    }
    // A word of letters that a full stop ends, the stop not a sentence's last.
    std::string word;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (c >= 'A' && c <= 'Z') {
            word += c;
            continue;
        }
        // A full stop after two or more letters marks an abbreviated word, unless the word is a
        // title or tag in kNotAsked or the stop is part of a run of stops.
        const bool dotted = c == '.' && word.size() >= 2 && !kNotAsked.contains(word) &&
                            (i + 1 == folded.size() || folded[i + 1] != '.') &&
                            (i == 0 || folded[i - 1] != '.');
        // A stop followed only by spaces, closing brackets or quotes ends the sentence, and still
        // counts for a word of at most five letters: School org. asks (ORG), but Something
        // wonderful. does not (WONDERFUL has nine).
        const bool lastOfSentence =
            folded.find_first_not_of(" )\"'", i + 1) == std::string::npos && word.size() > 5;
        if (dotted && !lastOfSentence) {
            return true;
        }
        // Any non-letter, an apostrophe or a space included, starts the next word afresh.
        word.clear();
    }
    return false;
}

// The head word's place among the words.
std::size_t HeadWordAt(const std::vector<std::string>& words) {
    static const std::unordered_set<std::string_view> kPrepositions = {
        "of", "for", "in", "on", "with", "from", "at", "by", "to", "into", "about"};
    // Starts at the second word, so a leading preposition is never taken as the break; needs a
    // non-empty list, which ParseClue ensures before calling.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (kPrepositions.contains(words[i])) {
            return i - 1;
        }
    }
    return words.size() - 1;
}

// The words with the blank as an empty word (Taj ___: taj, ""; Fleur-___: fleur, ""); none when
// the clue has no blank, or more than one.
std::vector<std::string> BlankedWords(const std::string& folded) {
    std::vector<std::string> tokens;
    std::string word;
    std::size_t blanks = 0;
    const auto finish = [&] {
        if (!word.empty()) {
            tokens.push_back(std::move(word));
        }
        word.clear();
    };
    for (const char c : folded) {
        if (c >= 'A' && c <= 'Z') {
            word += Lower(c);
        } else if (c == '_') {
            finish();
            // Underscores with no letters between them, whatever spaces or punctuation separate
            // them, make a single blank: TAJ __ __ counts one.
            if (tokens.empty() || !tokens.back().empty()) {
                tokens.emplace_back();
                ++blanks;
            }
        } else if (c != '\'') {
            finish();
        }
    }
    finish();
    // A blank alone, or two blanks, gives nothing.
    if (blanks != 1 || tokens.size() < 2) {
        return {};
    }
    return tokens;
}

// The clue with its hyphens (Self-destruct: self-destruct), words spaced; empty when it has none.
std::string Hyphened(const std::string& folded) {
    std::string text;
    for (const char c : folded) {
        if (c >= 'A' && c <= 'Z') {
            text += Lower(c);
        } else if (c == '-' && !text.empty() && text.back() != ' ' && text.back() != '-') {
            text += c;
        } else if ((c == ' ' || c == '\t') && !text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    // Trailing hyphens and spaces are trimmed before the check, so WELL- gives an empty result.
    while (!text.empty() && (text.back() == ' ' || text.back() == '-')) {
        text.pop_back();
    }
    return text.find('-') == std::string::npos ? std::string() : text;
}

// The clue without the marks that say what kind of answer it has rather than what it means:
// "e.g." and "i.e." (Napoleon, e.g.: not the letters E and G), and "etc."
std::string WithoutExampleMarks(std::string folded) {
    const auto letterAt = [&folded](std::size_t i) {
        return i < folded.size() && folded[i] >= 'A' && folded[i] <= 'Z';
    };
    for (std::size_t i = 0; i < folded.size(); ++i) {
        // Marks are matched only at the start of a word: in MANE.G. neither E nor G starts a word,
        // so it is left as it is.
        if (letterAt(i) && (i == 0 || !letterAt(i - 1))) {
            const std::string_view rest = std::string_view(folded).substr(i);
            std::size_t length = 0;
            if (rest.starts_with("E.G.") || rest.starts_with("I.E.")) {
                length = 4;
            } else if (rest.starts_with("E. G.")) {
                length = 5;
            } else if (rest.starts_with("ETC") && !letterAt(i + 3)) {
                length = 3;
            }
            // Spaces of the same length, so the positions after the mark do not move; a length of
            // 0 writes nothing.
            std::fill_n(folded.begin() + static_cast<std::ptrdiff_t>(i), length, ' ');
        }
    }
    return folded;
}

} // namespace

bool IsStopWord(std::string_view word) {
    static const std::unordered_set<std::string_view> kStopWords = {
        "a",   "an",  "the",  "of",    "to",   "in",  "for", "on",   "with", "by",   "at",
        "as",  "is",  "it",   "its",   "or",   "and", "be",  "that", "this", "from", "s",
        "one", "who", "what", "which", "some", "are", "was", "were", "into", "out",  "up"};
    // Any one-character word is a stop word, a lone initial included.
    return word.size() == 1 || kStopWords.contains(word);
}

std::string ParsedClue::Words(ClueSpan span) const {
    std::string text;
    // A span past the end is clipped to the words there are.
    for (std::size_t i = span.first; i < span.first + span.count && i < words.size(); ++i) {
        text += (text.empty() ? "" : " ") + words[i];
    }
    return text;
}

std::vector<std::string> ParsedClue::Content(ClueSpan span) const {
    std::vector<std::string> used;
    for (std::size_t i = span.first; i < span.first + span.count && i < words.size(); ++i) {
        if (!IsStopWord(words[i])) {
            used.push_back(words[i]);
        }
    }
    return used;
}

ParsedClue ParseClue(std::string_view clue, std::size_t maxWords) {
    // Checked on the raw bytes, before any folding.
    if (clue.size() > kMaxClueLength) {
        throw ClueError("a clue of at most " + std::to_string(kMaxClueLength) + " characters");
    }
    const std::string asWritten = QueryCapitals(clue);
    const std::string folded = WithoutExampleMarks(asWritten);
    ParsedClue parsed;
    parsed.words = Words(folded);
    if (parsed.words.empty()) {
        throw ClueError("a clue needs a word");
    }
    if (parsed.words.size() > maxWords) {
        throw ClueError("a clue of at most " + std::to_string(maxWords) + " words");
    }
    for (const std::string& word : parsed.words) {
        parsed.spaced += (parsed.spaced.empty() ? "" : " ") + word;
        parsed.joined += word;
        if (!IsStopWord(word)) {
            parsed.content.push_back(word);
        }
    }
    // The spaced words in capitals: hoar frost gives HOAR FROST.
    parsed.shown = parsed.spaced;
    std::ranges::transform(parsed.shown, parsed.shown.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    // hyphened and blanked read the folded text; written and abbreviated read the text as written,
    // where e.g. and etc. are still present, and kNotAsked keeps ETC from counting as an
    // abbreviation.
    parsed.hyphened = Hyphened(folded);
    parsed.headAt = HeadWordAt(parsed.words);
    parsed.head = parsed.words[parsed.headAt];
    parsed.blanked = BlankedWords(folded);
    parsed.written = Written(asWritten);
    parsed.abbreviated = AbbreviationSignal(asWritten, parsed.words);
    constexpr std::size_t kMinCryptic = 3;
    constexpr std::size_t kLongestDefinition = 4;
    const std::size_t count = parsed.words.size();
    // Clues of three or more words without a blank: for each length from 1 to 4 that is shorter
    // than the clue, first the opening run and then the closing run. Four words give {0,1}, {3,1},
    // {0,2}, {2,2}, {0,3}, {1,3}.
    if (count >= kMinCryptic && parsed.blanked.empty()) {
        // A run of words that say nothing of the answer (a barefoot one: one) defines nothing.
        for (std::size_t length = 1; length <= kLongestDefinition && length < count; ++length) {
            for (const ClueSpan span : {ClueSpan{0, length}, ClueSpan{count - length, length}}) {
                if (!parsed.Content(span).empty()) {
                    parsed.ends.push_back(span);
                }
            }
        }
    }
    return parsed;
}
