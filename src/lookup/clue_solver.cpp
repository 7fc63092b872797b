#include "lookup/clue_solver.h"

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <cmath>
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

// How much a relation says an answer: a synonym most, a kind of it less the farther down.
double RelationScore(const RelatedWord& word) {
    switch (word.relation) {
    case Relation::Synonym:
        return 10;
    case Relation::Similar:
        return 8;
    case Relation::Narrower:
        return 9 - 1.5 * word.levels;
    case Relation::Broader:
        return 5;
    case Relation::Derived:
        return 4;
    }
    return 0;
}

std::string RelationReason(const RelatedWord& word, std::string_view clue) {
    switch (word.relation) {
    case Relation::Synonym:
        return "a synonym";
    case Relation::Similar:
        return "a similar word";
    case Relation::Narrower:
        return word.levels == 1 ? "a kind of " + std::string(clue)
                                : "a kind of " + word.via + ", " + std::to_string(word.levels) +
                                      " levels below " + std::string(clue);
    case Relation::Broader:
        return "a broader term";
    case Relation::Derived:
        return "a derived form";
    }
    return {};
}

struct Candidate {
    double score = 0;
    std::vector<std::string> reasons;
    bool defined = false; // found by its definition
};

} // namespace

ClueSolver::ClueSolver(std::filesystem::path wordnet, std::filesystem::path index)
    : m_wordnet(std::move(wordnet)), m_indexPath(std::move(index)), m_thesaurus(m_wordnet),
      m_database(m_wordnet), m_forms(m_wordnet) {
}

ClueIndex& ClueSolver::Index() {
    if (!m_index) {
        m_index.emplace(m_indexPath);
    }
    return *m_index;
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
    std::unordered_map<std::string, Candidate> candidates;
    const auto add = [&](const std::string& answer, double score, std::string reason,
                         bool defined) {
        Candidate& candidate = candidates[answer];
        candidate.score += score;
        candidate.defined = candidate.defined || defined;
        if (explain) {
            candidate.reasons.push_back(std::move(reason));
        }
    };

    // The clue as an entry of WordNet, as written or joined into one word.
    std::unordered_set<std::string> related;
    // A clue of one word may be a phrase written as one (ataloss: AT A LOSS).
    std::vector<std::string> entries = {spaced};
    if (joined != spaced) {
        entries.push_back(joined);
    } else if (!m_indexPath.empty()) {
        for (const std::string& phrase : Index().PhrasesSpelt(joined)) {
            entries.push_back(phrase);
        }
    }
    for (const std::string& entry : entries) {
        for (const RelatedWord& word : m_thesaurus.Related(entry, {}, 3)) {
            const std::optional<std::string> answer = AnswerText(word.word);
            if (answer && related.insert(*answer).second) {
                add(*answer, RelationScore(word), RelationReason(word, shown), false);
            }
        }
    }
    // A clue of several words that is no entry often names a kind of its last word (Sly look:
    // LEER, a kind of look): that word's relations, worth less, the definitions deciding.
    constexpr double kHeadWord = 0.6;
    if (related.empty() && words.size() > 1 && !IsStopWord(words.back())) {
        for (const RelatedWord& word : m_thesaurus.Related(words.back(), {}, 2)) {
            const std::optional<std::string> answer = AnswerText(word.word);
            if (answer && related.insert(*answer).second) {
                add(*answer, kHeadWord * RelationScore(word),
                    RelationReason(word, AnswerText(words.back()).value_or(words.back())), false);
            }
        }
    }
    // The entries whose definitions use the clue's words, the best worth a synonym.
    if (!m_indexPath.empty()) {
        std::vector<std::string> content;
        for (const std::string& word : words) {
            if (!IsStopWord(word)) {
                content.push_back(word);
            }
        }
        constexpr std::size_t kHits = 400;
        const std::vector<ClueIndexHit> hits = Index().Search(content, kHits);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (const std::optional<std::string> answer = AnswerText(hits[i].lemma)) {
                add(*answer, std::max(0.0, 10 - std::log2(static_cast<double>(i) + 1)),
                    "defined by", true);
            }
        }
    }
    // The clue's form: its last word's, else its first's (Turns tail: RETREATS).
    WordForm form = m_forms.FormOf(words.back(), m_database);
    if (form == WordForm::Base && words.size() > 1) {
        form = m_forms.FormOf(words.front(), m_database);
    }
    if (form != WordForm::Base) {
        std::vector<std::pair<std::string, Candidate>> inflected;
        for (const auto& [answer, candidate] : candidates) {
            for (const std::string& lemma : m_forms.Inflect(LemmaOf(answer), form)) {
                if (const std::optional<std::string> text = AnswerText(lemma)) {
                    Candidate formed = candidate;
                    formed.score += 1.5; // as much as the lemma gives way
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
            candidate.score -= 1.5;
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
    // Neither the clue nor a word of it is its answer.
    std::unordered_set<std::string> clueForms = {Letters(AnswerText(joined).value_or(""))};
    for (const std::string& word : words) {
        clueForms.insert(AnswerText(word).value_or(""));
    }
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
        ClueAnswer answer{entry.answer, entry.score, {}};
        if (explain) {
            for (const std::string& reason : entry.candidate->reasons) {
                std::string text = reason;
                if (reason == "defined by") {
                    const std::vector<Definition> definitions =
                        m_thesaurus.Define(LemmaOf(entry.answer));
                    text = definitions.empty() ? "found by its definition"
                                               : "defined as \"" + definitions.front().text + "\"";
                }
                answer.reason += (answer.reason.empty() ? "" : "; ") + text;
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}
