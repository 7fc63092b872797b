#include "lookup/clue_solver.h"

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

// Words a definition's retrieval passes over: they say nothing of the answer.
bool IsStopWord(std::string_view word) {
    static const std::unordered_set<std::string_view> kStopWords = {
        "a",   "an",  "the",  "of",    "to",   "in",  "for", "on",   "with", "by",   "at",
        "as",  "is",  "it",   "its",   "or",   "and", "be",  "that", "this", "from", "s",
        "one", "who", "what", "which", "some", "are", "was", "were", "into", "out",  "up"};
    return kStopWords.contains(word);
}

// A WordNet lemma (or a related word in capitals) as an answer: capitals, a single space for
// each run of spaces, underscores and hyphens, apostrophes and full stops dropped; none when it
// holds anything else (digits, slashes).
std::optional<std::string> AnswerText(std::string_view lemma) {
    std::string text;
    bool gap = false;
    for (const char c : lemma) {
        if (c == ' ' || c == '_' || c == '-') {
            gap = !text.empty();
        } else if (c == '\'' || c == '.') {
            continue;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            if (gap) {
                text += ' ';
                gap = false;
            }
            text += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        } else {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// An answer as WordNet's lemma: lower case, '_' for spaces.
std::string LemmaOf(std::string_view answer) {
    std::string lemma(answer);
    for (char& c : lemma) {
        c = c == ' ' ? '_' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lemma;
}

std::string Letters(std::string_view answer) {
    std::string letters(answer);
    std::erase(letters, ' ');
    return letters;
}

// How many letters every answer that fits has, spaces not counted; 0 when it varies.
std::size_t PatternLetters(const QueryPattern* pattern) {
    std::size_t letters = 0;
    for (std::size_t place = 0; pattern != nullptr && place < pattern->WordCount(); ++place) {
        const std::size_t length = pattern->FixedLength(place);
        if (length == 0) {
            return 0;
        }
        letters += length;
    }
    return letters;
}

// The word a clue is about: its last, or the last before a preposition (Study of whales:
// study; Partake of: partake).
std::string_view HeadWord(const std::vector<std::string>& words) {
    static const std::unordered_set<std::string_view> kPrepositions = {
        "of", "for", "in", "on", "with", "from", "at", "by", "to", "into", "about"};
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (kPrepositions.contains(words[i])) {
            return words[i - 1];
        }
    }
    return words.back();
}

// A clue's words with its blank as an empty word (Taj ___: taj, ""; Fleur-___: fleur, ""); none
// when the clue has no blank, or more than one.
std::vector<std::string> BlankedWords(std::string_view clue) {
    std::vector<std::string> tokens;
    std::string word;
    std::size_t blanks = 0;
    const auto finish = [&] {
        if (!word.empty()) {
            tokens.push_back(std::move(word));
        }
        word.clear();
    };
    for (const char c : QueryCapitals(clue)) {
        if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else if (c == '_') {
            finish();
            if (tokens.empty() || !tokens.back().empty()) {
                tokens.emplace_back();
                ++blanks;
            }
        } else if (c != '\'') {
            finish();
        }
    }
    finish();
    if (blanks != 1 || tokens.size() < 2) {
        return {};
    }
    return tokens;
}

// The clue as a lemma with its hyphens (Self-destruct: self-destruct), words spaced; empty
// when it has none.
std::string Hyphened(std::string_view clue) {
    std::string text;
    for (const char c : QueryCapitals(clue)) {
        if (c >= 'A' && c <= 'Z') {
            text += static_cast<char>(c - 'A' + 'a');
        } else if (c == '-' && !text.empty() && text.back() != ' ' && text.back() != '-') {
            text += c;
        } else if ((c == ' ' || c == '\t') && !text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '-')) {
        text.pop_back();
    }
    return text.find('-') == std::string::npos ? std::string() : text;
}

// The words that fill the blank when the phrase is the clue's words around it (in the pink for
// "___ pink": IN THE), or none. The phrase must be the last words before the blank, the filler
// of one to three words, then the first words after it, at least one of them the clue's.
std::optional<std::string> Filler(const std::vector<std::string>& tokens,
                                  const std::vector<std::string>& phrase) {
    constexpr std::size_t kLongestFiller = 3;
    const auto blank =
        static_cast<std::size_t>(std::ranges::find(tokens, std::string()) - tokens.begin());
    const std::size_t after = tokens.size() - blank - 1;
    for (std::size_t before = std::min(blank, phrase.size()); before + 1 > 0; --before) {
        if (!std::equal(phrase.begin(), phrase.begin() + static_cast<std::ptrdiff_t>(before),
                        tokens.begin() + static_cast<std::ptrdiff_t>(blank - before))) {
            continue;
        }
        for (std::size_t length = 1; length <= kLongestFiller && before + length <= phrase.size();
             ++length) {
            const std::size_t rest = phrase.size() - before - length;
            if (rest > after || before + rest == 0 ||
                !std::equal(phrase.begin() + static_cast<std::ptrdiff_t>(before + length),
                            phrase.end(),
                            tokens.begin() + static_cast<std::ptrdiff_t>(blank + 1))) {
                continue;
            }
            std::string filler;
            for (std::size_t i = before; i < before + length; ++i) {
                filler += (filler.empty() ? "" : " ") + phrase[i];
            }
            return filler;
        }
    }
    return std::nullopt;
}

bool Fits(const QueryPattern& pattern, const std::string& answer) {
    if (pattern.WordCount() > 1) {
        return pattern.MatchesPhrase(answer);
    }
    if (pattern.ShapesWords()) {
        return answer.find(' ') == std::string::npos && pattern.MatchesWord(0, answer);
    }
    const std::string letters = Letters(answer);
    return pattern.MayMatch(letters) && pattern.MatchesWord(0, letters);
}

// Senses past the fifth count as the fifth.
constexpr int kRarestSense = 4;

// How much a relation says an answer: a synonym most, a kind of it less the farther down, a
// broader term (Emblem: SYMBOL) about as much as a kind two levels down.
double RelationScore(const RelatedWord& word) {
    switch (word.relation) {
    case Relation::Synonym:
        return 10;
    case Relation::Similar:
        return word.levels == 1 ? 8 : 5;
    case Relation::Narrower:
        return 9 - 1.5 * word.levels;
    case Relation::Broader:
        return word.levels == 1 ? 6.5 : 3.5;
    case Relation::Derived:
        return 4;
    case Relation::Sibling:
        return 5;
    }
    return 0;
}

// How much a relation says an answer, less for a rarer sense of the clue (WordNet orders a
// word's senses by how often they are met).
double SensedScore(const RelatedWord& word) {
    return RelationScore(word) - 0.5 * std::min(word.sense, kRarestSense);
}

std::string RelationReason(const RelatedWord& word, std::string_view shown) {
    // The entry the word was found from, as WordNet has it (Descended: DESCEND).
    const std::string clue = word.from.empty() ? std::string(shown) : word.from;
    switch (word.relation) {
    case Relation::Synonym:
        return "a synonym";
    case Relation::Similar:
        return word.levels == 1 ? "a similar word" : "a word similar to " + word.via;
    case Relation::Narrower:
        return word.levels == 1 ? "a kind of " + clue
                                : "a kind of " + word.via + ", " + std::to_string(word.levels) +
                                      " levels below " + clue;
    case Relation::Broader:
        return word.levels == 1 ? "a broader term" : "a broader term of " + word.via;
    case Relation::Derived:
        return "a derived form";
    case Relation::Sibling:
        return "a kind of " + word.via + " too";
    }
    return {};
}

// The definition that uses most of the clue's words, in its text, its examples or its sense's
// other words, as the index matched it (Descended: come, "come from", also DESCEND), a word's
// stem taken as its first letters (covering: "cover of some seeds"); the first when none does.
const Definition& UsingMost(const std::vector<Definition>& definitions,
                            const std::vector<std::string>& words) {
    constexpr std::size_t kShortestStem = 4;
    constexpr std::size_t kEnding = 3;
    const Definition* best = &definitions.front();
    std::size_t most = 0;
    for (const Definition& definition : definitions) {
        std::string text = definition.text;
        for (const std::vector<std::string>* more : {&definition.examples, &definition.synonyms}) {
            for (const std::string& line : *more) {
                text += '\n' + line;
            }
        }
        std::ranges::transform(text, text.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        std::size_t used = 0;
        for (const std::string& word : words) {
            const std::size_t stem =
                std::min(word.size(), std::max(kShortestStem, word.size() - kEnding));
            used += text.find(std::string_view(word).substr(0, stem)) != std::string::npos ? 1 : 0;
        }
        if (used > most) {
            most = used;
            best = &definition;
        }
    }
    return *best;
}

// The reason of an answer a definition found, said as that definition when explained.
constexpr std::string_view kDefinedBy = "defined by";

struct Candidate {
    double score = 0;
    std::vector<std::string> reasons;
    std::string definedBy; // the lemma whose definition found it
    std::string formOf;    // the lemma it is a form of, when it is given the clue's form
};

} // namespace

ClueSolver::ClueSolver(std::filesystem::path wordnet, std::filesystem::path index)
    : m_wordnet(std::move(wordnet)), m_indexPath(std::move(index)), m_thesaurus(m_wordnet),
      m_database(m_wordnet) {
}

bool ClueSolver::WrittenInCapitals(const std::string& lemma) {
    for (const PartOfSpeech part : kPartsOfSpeech) {
        const std::vector<std::uint32_t> offsets = m_database.Senses(part, lemma);
        if (offsets.empty()) {
            continue;
        }
        const Synset synset = m_database.ReadSynset(part, offsets.front());
        const std::string_view written = synset.WrittenAs(lemma);
        if (!written.empty()) {
            return std::ranges::none_of(written, [](char c) { return c >= 'a' && c <= 'z'; });
        }
    }
    return false;
}

ClueIndex& ClueSolver::Index() {
    if (!m_index) {
        m_index.emplace(m_indexPath);
    }
    return *m_index;
}

std::vector<std::string> ClueSolver::PertainsTo(std::string_view word) {
    std::vector<std::string> nouns;
    for (const std::uint32_t offset : m_database.Senses(PartOfSpeech::Adjective, word)) {
        for (const SynsetPointer& pointer :
             m_database.ReadSynset(PartOfSpeech::Adjective, offset).pointers) {
            if (pointer.symbol != "\\") {
                continue;
            }
            for (std::string& noun : m_database.ReadSynset(pointer.part, pointer.offset).words) {
                if (std::ranges::all_of(noun, [](char c) { return c >= 'a' && c <= 'z'; }) &&
                    noun != word && std::ranges::find(nouns, noun) == nouns.end()) {
                    nouns.push_back(std::move(noun));
                }
            }
        }
    }
    return nouns;
}

std::vector<std::string> ClueSolver::ClueWords(std::string_view clue) {
    if (clue.size() > kMaxClueLength) {
        throw ClueError("a clue of at most " + std::to_string(kMaxClueLength) + " characters");
    }
    const std::string folded = QueryCapitals(clue);
    std::vector<std::string> words;
    std::string word;
    const auto finish = [&] {
        // Possessives: jousters' and jouster's are the jousters' and the jouster's.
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
            word += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\'' && !word.empty()) {
            word += c;
        } else {
            finish();
        }
    }
    finish();
    if (words.empty()) {
        throw ClueError("a clue needs a word");
    }
    if (words.size() > kMaxClueWords) {
        throw ClueError("a clue of at most " + std::to_string(kMaxClueWords) + " words");
    }
    return words;
}

std::vector<ClueAnswer> ClueSolver::Solve(std::string_view clue, const QueryPattern* pattern,
                                          const Commonness& commonness, std::size_t limit,
                                          bool explain) {
    const std::vector<std::string> words = ClueWords(clue);
    std::string spaced;
    std::string joined;
    for (const std::string& word : words) {
        spaced += (spaced.empty() ? "" : " ") + word;
        joined += word;
    }
    const std::string shown = AnswerText(spaced).value_or(spaced);
    std::vector<std::string> content; // the words a definition may use
    for (const std::string& word : words) {
        if (!IsStopWord(word)) {
            content.push_back(word);
        }
    }
    // Each with the nouns it pertains to, which definitions use instead (German river: "flows
    // through Germany").
    std::vector<std::string> searched = content;
    for (std::string& word : searched) {
        for (const std::string& noun : PertainsTo(word)) {
            word += ' ' + noun;
        }
    }
    // A clue of several words searched again, each word widened by a few of its nearest words,
    // worth less (Heap of stones: CAIRN, "a mound of stones").
    constexpr std::size_t kMostNearest = 3;
    std::vector<std::string> widened;
    if (content.size() > 1) {
        widened = searched;
        for (std::size_t i = 0; i < content.size(); ++i) {
            std::vector<std::string> nearest = m_thesaurus.Nearest(content[i]);
            nearest.resize(std::min(nearest.size(), kMostNearest));
            for (const std::string& word : nearest) {
                widened[i] += ' ' + word;
            }
        }
        if (widened == searched) {
            widened.clear();
        }
    }
    std::unordered_map<std::string, Candidate> candidates;
    const auto add = [&](const std::string& answer, double score, std::string reason) {
        Candidate& candidate = candidates[answer];
        candidate.score += score;
        // Two lemmas may give one answer (bang-up, bang_up): each reason is said once.
        if (explain && !reason.empty() &&
            std::ranges::find(candidate.reasons, reason) == candidate.reasons.end()) {
            candidate.reasons.push_back(std::move(reason));
        }
    };

    // The clue as an entry of WordNet, as written or joined into one word.
    std::unordered_set<std::string> related;
    constexpr double kEveryWord = 4;
    // A clue of one word may be a phrase written as one (ataloss: AT A LOSS).
    // A clue with a blank is no definition: its words say what is around the answer.
    const std::vector<std::string> tokens = BlankedWords(clue);
    std::vector<std::string> entries;
    if (tokens.empty()) {
        entries.push_back(spaced);
        if (const std::string hyphened = Hyphened(clue); hyphened != spaced) {
            entries.push_back(hyphened); // self-destruct
        }
        if (joined != spaced) {
            entries.push_back(joined);
        } else if (!m_indexPath.empty()) {
            for (const std::string& phrase : Index().PhrasesSpelt(joined)) {
                entries.push_back(phrase);
            }
        }
    }
    constexpr std::size_t kMostSynonymWords = 24;
    constexpr double kThroughSynonyms = 6;
    // The clue's synonyms, to find what their definitions use too (hullabaloo, commotion: STIR).
    std::vector<std::string> synonymWords;
    for (const std::string& entry : entries) {
        for (const RelatedWord& word : m_thesaurus.Related(entry, {}, 3)) {
            const std::optional<std::string> answer = AnswerText(word.word);
            if (answer && related.insert(*answer).second) {
                add(*answer, SensedScore(word), RelationReason(word, shown));
            }
            if (answer &&
                (word.relation == Relation::Synonym || word.relation == Relation::Similar) &&
                answer->find(' ') == std::string::npos && synonymWords.size() < kMostSynonymWords) {
                synonymWords.push_back(LemmaOf(*answer));
            }
        }
    }
    // A blank to fill (Taj ___: MAHAL; Fleur-___: DE LIS): the rest of a phrase the clue's words
    // around the blank begin or end, worth more than a synonym.
    if (!tokens.empty() && !m_indexPath.empty()) {
        constexpr double kFiller = 12;
        const auto blank = std::ranges::find(tokens, std::string()) - tokens.begin();
        std::set<std::string> phrases;
        for (const auto next : {blank - 1, blank + 1}) {
            if (next >= 0 && next < std::ssize(tokens)) {
                for (std::string& phrase : Index().PhrasesWith(tokens[next])) {
                    phrases.insert(std::move(phrase));
                }
            }
        }
        for (const std::string& phrase : phrases) {
            const std::optional<std::string> filler = Filler(tokens, PhraseWords(phrase));
            const std::optional<std::string> answer = filler ? AnswerText(*filler) : std::nullopt;
            if (answer && related.insert(*answer).second) {
                add(*answer, kFiller, "fills the blank of " + AnswerText(phrase).value_or(phrase));
            }
        }
    }
    // A word of the clue's own definitions (method, "a way of doing something": WAY), worth
    // half a synonym, less for a rarer sense.
    constexpr double kDefinitionWord = 5;
    for (const std::string& entry : entries) {
        std::unordered_map<PartOfSpeech, int> senses;
        for (const Definition& definition : m_thesaurus.Define(entry)) {
            const int sense = senses[definition.part]++;
            std::string word;
            const auto offer = [&] {
                // A lemma of the sense's own part of speech: a method is a way, never "any".
                if (word.size() > 2 && !IsStopWord(word) &&
                    !m_database.Senses(definition.part, word).empty()) {
                    const std::optional<std::string> answer = AnswerText(word);
                    if (answer && related.insert(*answer).second) {
                        add(*answer, kDefinitionWord - 0.5 * std::min(sense, kRarestSense),
                            "used in its definition");
                    }
                }
                word.clear();
            };
            for (const char c : definition.text) {
                if (c >= 'a' && c <= 'z') {
                    word += c;
                } else {
                    offer();
                }
            }
            offer();
        }
    }
    // Two steps away, worth less.
    for (const std::string& entry : entries) {
        for (const RelatedWord& word : m_thesaurus.Farther(entry)) {
            const std::optional<std::string> answer = AnswerText(word.word);
            if (answer && related.insert(*answer).second) {
                add(*answer, SensedScore(word), RelationReason(word, shown));
            }
        }
    }
    // A clue of several words that is no entry often names a kind of its head word (Sly look:
    // LEER, a kind of look): that word's relations, worth less, the definitions deciding.
    constexpr double kHeadWord = 0.4;
    const std::string head(HeadWord(words));
    if (related.empty() && tokens.empty() && words.size() > 1 && !IsStopWord(head)) {
        for (const RelatedWord& word : m_thesaurus.Related(head, {}, 2)) {
            const std::optional<std::string> answer = AnswerText(word.word);
            if (answer && related.insert(*answer).second) {
                add(*answer, kHeadWord * SensedScore(word),
                    RelationReason(word, AnswerText(head).value_or(head)));
            }
        }
    }
    // The clue's form: its head word's, else its first's (Turns tail: RETREATS).
    // A clue word that is a lemma as well (Tears, Saw) may be either: its lemmas stay.
    std::string_view formed = head;
    WordForm form = m_thesaurus.Forms().FormOf(formed, m_database, /*ofLemmas=*/true);
    if (form == WordForm::Base && words.size() > 1) {
        formed = words.front();
        form = m_thesaurus.Forms().FormOf(formed, m_database, /*ofLemmas=*/true);
    }
    const bool lemmasStay = std::ranges::any_of(kPartsOfSpeech, [&](PartOfSpeech part) {
        return !m_database.Senses(part, formed).empty();
    });
    // The entries whose definitions use the clue's words, the best worth a synonym.
    if (!m_indexPath.empty()) {
        // Only entries as long as the pattern, or, when the answer takes another form, about
        // as long (see: SEEN, alight: ALIT, stinky: STINKIEST).
        constexpr std::size_t kHits = 400;
        std::size_t fewest = 0;
        std::size_t most = SIZE_MAX;
        if (const std::size_t letters = PatternLetters(pattern); letters != 0) {
            fewest = form == WordForm::Base ? letters : std::max<std::size_t>(letters, 4) - 3;
            most = form == WordForm::Base ? letters : letters + 2;
        }
        // The entries a search found, the first worth best, each place after it less; those
        // the clue's own words found keep the lemma that explains them.
        const auto addFound = [&](const std::vector<std::string>& searchedWords, double best,
                                  std::string_view reason) {
            const std::vector<ClueIndexHit> hits =
                Index().Search(searchedWords, kHits, fewest, most);
            for (std::size_t i = 0; i < hits.size(); ++i) {
                if (const std::optional<std::string> answer = AnswerText(hits[i].lemma)) {
                    add(*answer, std::max(0.0, best - std::log2(static_cast<double>(i) + 1)),
                        std::string(reason));
                    if (reason == kDefinedBy && candidates[*answer].definedBy.empty()) {
                        candidates[*answer].definedBy = hits[i].lemma;
                    }
                }
            }
        };
        constexpr double kThroughClueWords = 10;
        constexpr double kWidened = 4;
        addFound(searched, kThroughClueWords, kDefinedBy);
        if (!widened.empty()) {
            addFound(widened, kWidened, "defined with words near the clue's");
        }
        if (!synonymWords.empty()) {
            addFound(synonymWords, kThroughSynonyms, "defined by a synonym");
        }
        // An entry whose definition or related words hold every word of the clue is worth more
        // than one that holds the commonest alone (Battery part: ANODE before WAIST).
        if (content.size() > 1) {
            for (const ClueIndexHit& hit :
                 Index().Search(searched, kHits, fewest, most, /*every=*/true)) {
                if (const std::optional<std::string> answer = AnswerText(hit.lemma)) {
                    add(*answer, kEveryWord, "");
                }
            }
        }
    }
    // Neither the clue nor a word of it is its answer, nor the lemma of one (Merits: MERIT).
    std::unordered_set<std::string> clueForms = {Letters(AnswerText(joined).value_or(""))};
    for (const std::string& word : words) {
        clueForms.insert(AnswerText(word).value_or(""));
    }
    // A form falls only on a word that takes it: a plural on a noun or a verb, a past on a
    // verb, a comparative on an adjective or an adverb (never ALASKAED NATIVE).
    const auto takes = [&](const std::string& lemma) {
        const auto is = [&](PartOfSpeech part) { return !m_database.Senses(part, lemma).empty(); };
        switch (form) {
        case WordForm::Plural:
            return is(PartOfSpeech::Noun) || is(PartOfSpeech::Verb);
        case WordForm::Past:
        case WordForm::Participle:
            return is(PartOfSpeech::Verb);
        case WordForm::Comparative:
        case WordForm::Superlative:
            return is(PartOfSpeech::Adjective) || is(PartOfSpeech::Adverb);
        case WordForm::Base:
            break;
        }
        return false;
    };
    if (form != WordForm::Base) {
        std::vector<std::pair<std::string, Candidate>> inflected;
        for (const auto& [answer, candidate] : candidates) {
            const std::string base = LemmaOf(answer);
            if (!takes(base)) {
                continue;
            }
            // A verb phrase takes a third person on its first word (runs away), a noun phrase
            // a plural on its last (old maids).
            const bool verb = base.find('_') != std::string::npos &&
                              m_database.Senses(PartOfSpeech::Noun, base).empty();
            for (const std::string& lemma : m_thesaurus.Forms().Inflect(base, form, verb)) {
                if (const std::optional<std::string> text = AnswerText(lemma)) {
                    if (clueForms.contains(Letters(*text))) {
                        clueForms.insert(Letters(answer));
                    }
                    Candidate formed = candidate;
                    formed.formOf = base;
                    formed.score += lemmasStay ? 0 : 1.5; // as much as the lemma gives way
                    if (explain) {
                        formed.reasons.push_back("in the clue's form (" +
                                                 std::string(WordFormName(form)) + ")");
                    }
                    inflected.emplace_back(*text, std::move(formed));
                }
            }
        }
        // The clue's form is the likelier: the lemmas give way.
        for (auto& [answer, candidate] : candidates) {
            candidate.score -= lemmasStay ? 0 : 1.5;
        }
        for (auto& [answer, candidate] : inflected) {
            auto [entry, added] = candidates.try_emplace(answer, candidate);
            if (!added && entry->second.score < candidate.score) {
                entry->second = std::move(candidate);
            }
        }
    }

    // What fits, ranked: the score, less how rare the answer is (a word the dictionary lacks
    // counts as rare), then the dictionary's order.
    struct Ranked {
        double score;
        std::string answer;
        const Candidate* candidate;
    };
    std::vector<Ranked> ranked;
    for (const auto& [answer, candidate] : candidates) {
        if (clueForms.contains(Letters(answer)) ||
            (pattern != nullptr && !Fits(*pattern, answer))) {
            continue;
        }
        const int rank = commonness ? commonness(answer) : 256;
        const bool phrase = answer.find(' ') != std::string::npos;
        const double rarity = rank < 256 ? rank / 40.0 : phrase ? 1.5 : 3.0;
        ranked.push_back({candidate.score - rarity, answer, &candidate});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.score != b.score ? a.score > b.score : a.answer < b.answer;
    });
    std::vector<ClueAnswer> answers;
    for (const Ranked& entry : ranked) {
        if (limit != 0 && answers.size() == limit) {
            break;
        }
        // Latin names are looked up only for the answers about to be offered.
        if (!m_indexPath.empty() && Index().IsTaxon(LemmaOf(entry.answer))) {
            continue;
        }
        // Nor an abbreviation in the clue's form (ADPSES).
        if (!entry.candidate->formOf.empty() && WrittenInCapitals(entry.candidate->formOf)) {
            continue;
        }
        ClueAnswer answer{entry.answer, entry.score, {}};
        if (explain) {
            for (const std::string& reason : entry.candidate->reasons) {
                std::string text = reason;
                if (reason == kDefinedBy) {
                    const std::vector<Definition> definitions =
                        m_thesaurus.Define(entry.candidate->definedBy);
                    text = definitions.empty()
                               ? "found by its definition"
                               : "defined as \"" + UsingMost(definitions, content).text + "\"";
                }
                answer.reason += (answer.reason.empty() ? "" : "; ") + text;
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}
