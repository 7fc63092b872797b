/*
 * Looks words and phrases up in WordNet for a crossword solver. Senses turns a query into lemmas
 * and synset offsets for each part of speech. It tries the hyphened spelling and then the joined
 * one, then WordNet's detachment rules, then irregular forms. Define, Related, Nearest and Farther
 * all start from Senses and read synsets through the database. Related gathers words through
 * RelatedCollector, which keeps each word once at its closest relation, then ranks them and, when
 * no commonness is given, caches the result per query and level count. Farther reads one step
 * beyond what Related covers, and NounOf applies the noun rules alone.
 */
#include "lookup/thesaurus.h"

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

// WordNet's lemma for a query: lower case, accents folded, '_' between the words of a phrase.
// With keepHyphens, hyphens stay (WordNet writes well-known so); without, they part words too.
std::string Lemma(std::string_view query, bool keepHyphens) {
    // The query in capitals, which the loop lowers letter by letter.
    std::string lemma = QueryCapitals(query);
    std::string result;
    bool gap = false;
    for (const char c : lemma) {
        const bool separator = c == ' ' || c == '_' || (!keepHyphens && c == '-');
        if (separator) {
            // A separator only marks a gap, so leading, trailing and repeated separators vanish
            // and a run between words becomes one '_': " at-a  loss" gives at_a_loss without
            // keepHyphens.
            gap = !result.empty();
            continue;
        }
        if (gap) {
            result += '_';
            gap = false;
        }
        result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

struct Detachment {
    std::string_view ending;
    std::string_view replacement;
};

// WordNet's own rules for taking an inflected form back to its lemma.
const std::vector<Detachment>& DetachmentsFor(PartOfSpeech part) {
    // Rules are tried in the listed order, and the first to give a lemma WordNet has wins. A plain
    // s comes before ses, so glasses tries glasse before glass.
    static const std::vector<Detachment> kNoun = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                                  {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                                  {"men", "man"}, {"ies", "y"}};
    static const std::vector<Detachment> kVerb = {{"s", ""},    {"ies", "y"}, {"es", "e"},
                                                  {"es", ""},   {"ed", "e"},  {"ed", ""},
                                                  {"ing", "e"}, {"ing", ""}};
    static const std::vector<Detachment> kAdjective = {
        {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    static const std::vector<Detachment> kNone;
    // Adverbs have no rules, so an inflected adverb is found only as listed or as an irregular
    // form.
    switch (part) {
    case PartOfSpeech::Noun:
        return kNoun;
    case PartOfSpeech::Verb:
        return kVerb;
    case PartOfSpeech::Adjective:
        return kAdjective;
    case PartOfSpeech::Adverb:
        return kNone;
    }
    return kNone;
}

// Maps a WordNet pointer symbol to a relation. For any other symbol, wanted is false and the
// returned value is to be ignored.
Relation RelationOf(std::string_view symbol, bool& wanted) {
    wanted = true;
    if (symbol == "&" || symbol == "^" || symbol == "$") {
        return Relation::Similar;
    }
    if (symbol == "@" || symbol == "@i") {
        return Relation::Broader;
    }
    if (symbol == "~" || symbol == "~i") {
        return Relation::Narrower;
    }
    if (symbol == "+" || symbol == "\\" || symbol == "=" || symbol == "<") {
        return Relation::Derived;
    }
    wanted = false; // antonyms, parts, members, domains and the rest are no synonyms
    return Relation::Derived;
}

} // namespace

std::string_view RelationName(Relation relation) {
    constexpr std::string_view kNames[] = {"synonym", "similar", "narrower",
                                           "broader", "derived", "sibling"};
    // Indexed by the enum's value, so the names must follow Relation's order.
    return kNames[static_cast<std::size_t>(relation)];
}

std::string AnswerForm(std::string_view lemma) {
    std::string answer = QueryCapitals(lemma);
    // Only underscores become spaces; hyphens stay.
    std::replace(answer.begin(), answer.end(), '_', ' ');
    return answer;
}

std::string DefinitionLines(const Definition& definition, std::size_t number) {
    std::string text = "  " + std::to_string(number) + ". (" +
                       std::string(PartOfSpeechName(definition.part)) + ") " + definition.text +
                       "\n";
    for (const std::string& example : definition.examples) {
        text += "      \"" + example + "\"\n";
    }
    return text;
}

std::vector<Thesaurus::Sense> Thesaurus::Senses(std::string_view query) {
    std::vector<Sense> senses;
    // joined turns hyphens into '_', while hyphened keeps them. The joined spelling is tried only
    // when it differs and the hyphened one found nothing. A query of separators alone gives an
    // empty joined and no senses.
    const std::string joined = Lemma(query, false);
    const std::string hyphened = Lemma(query, true);
    if (joined.empty()) {
        return senses;
    }
    for (const PartOfSpeech part : kPartsOfSpeech) {
        std::string lemma = hyphened;
        std::vector<std::uint32_t> offsets = m_database.Senses(part, lemma);
        if (offsets.empty() && hyphened != joined) {
            lemma = joined;
            offsets = m_database.Senses(part, lemma);
        }
        // A phrase inflects its last word, or a verb's its first (turns tail: turn_tail).
        const std::size_t gap = joined.find('_');
        // For a verb phrase, end is the length of its first word, so rules are also tried on that
        // word with the rest kept. For any other part, end is the whole length and the second pass
        // only repeats the first.
        const std::size_t end =
            part == PartOfSpeech::Verb && gap != std::string::npos ? gap : joined.size();
        for (const std::size_t inflected : {joined.size(), end}) {
            for (const Detachment& rule : DetachmentsFor(part)) {
                // Stops at the first rule that finds senses. The size test needs at least one
                // letter left before the ending.
                if (!offsets.empty()) {
                    break;
                }
                const std::string_view word = std::string_view(joined).substr(0, inflected);
                if (word.size() > rule.ending.size() && word.ends_with(rule.ending)) {
                    lemma = std::string(word.substr(0, word.size() - rule.ending.size()));
                    lemma += rule.replacement;
                    // Puts the uninflected rest of a verb phrase back: turns_tail becomes turn
                    // plus _tail.
                    lemma += joined.substr(inflected);
                    offsets = m_database.Senses(part, lemma);
                }
            }
        }
        // An irregular form, of the whole or of a verb phrase's first word (ran, ran_away).
        for (const std::size_t inflected : {joined.size(), end}) {
            if (!offsets.empty()) {
                break;
            }
            // Each irregular base is tried, with the rest of the phrase appended, until one has
            // senses.
            for (const std::string& base : m_forms.BasesOf(joined.substr(0, inflected), part)) {
                lemma = base + joined.substr(inflected);
                offsets = m_database.Senses(part, lemma);
                if (!offsets.empty()) {
                    break;
                }
            }
        }
        // Each offset's place in the list for its part of speech becomes the sense's order, so
        // every part numbers its senses from 0, and each sense keeps the lemma that matched.
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            senses.push_back({part, offsets[i], lemma, static_cast<int>(i)});
        }
    }
    return senses;
}

std::optional<std::string> Thesaurus::NounOf(std::string_view word) {
    // The word itself is never tried as a noun, so a lemma gives nothing unless a rule or an
    // irregular form leads to one. Rules come first, then irregular bases, and the first with noun
    // senses wins.
    for (const Detachment& rule : DetachmentsFor(PartOfSpeech::Noun)) {
        if (word.size() > rule.ending.size() && word.ends_with(rule.ending)) {
            std::string noun(word.substr(0, word.size() - rule.ending.size()));
            noun += rule.replacement;
            if (!m_database.Senses(PartOfSpeech::Noun, noun).empty()) {
                return noun;
            }
        }
    }
    for (std::string& base : m_forms.BasesOf(word, PartOfSpeech::Noun)) {
        if (!m_database.Senses(PartOfSpeech::Noun, base).empty()) {
            return std::move(base);
        }
    }
    return std::nullopt;
}

std::vector<Definition> Thesaurus::Define(std::string_view query) {
    std::vector<Definition> definitions;
    for (const Sense& sense : Senses(query)) {
        const Synset synset = m_database.ReadSynset(sense.part, sense.offset);
        Definition definition{sense.part, synset.definition, synset.examples, {}};
        for (const std::string& word : synset.words) {
            // The lemma the query matched is left out, so a definition lists only the sense's
            // other words.
            if (word != sense.lemma) {
                definition.synonyms.push_back(AnswerForm(word));
            }
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

namespace {

// The words related to a query's senses, each once, kept at the closest relation it was met by.
class RelatedCollector {
public:
    // The words added next are related to self, in the query's sense of that order.
    void Start(std::string self, int sense) {
        m_self = std::move(self);
        m_sense = sense;
    }
    [[nodiscard]] const std::string& Self() const { return m_self; }
    // Drops the query's own lemma. A word keeps the place where it was first met; a later meeting
    // lowers its sense number and takes over relation, levels, via and from only when it is
    // closer, or equally close with fewer levels. A word met as Broader and then as Synonym
    // becomes a Synonym but keeps its place.
    void Add(const std::string& lemma, Relation relation, int levels = 1,
             const std::string& via = {}) {
        std::string word = AnswerForm(lemma);
        if (word == m_self) {
            return;
        }
        // The index is recorded before the push, so it equals the new word's place.
        const auto [entry, added] = m_seen.try_emplace(word, m_related.size());
        if (added) {
            m_related.push_back({std::move(word), relation, levels, via, m_sense, m_self});
            return;
        }
        RelatedWord& known = m_related[entry->second];
        known.sense = std::min(known.sense, m_sense);
        if (relation < known.relation || (relation == known.relation && levels < known.levels)) {
            known.relation = relation;
            known.levels = levels;
            known.via = via;
            known.from = m_self;
        }
    }
    // Moves the list out, leaving the collector spent.
    std::vector<RelatedWord> Take() { return std::move(m_related); }

private:
    std::string m_self;
    int m_sense = 0;
    std::vector<RelatedWord> m_related;
    std::unordered_map<std::string, std::size_t> m_seen; // word and its place in m_related
};

// The related words, the closest relations first, then the fewest levels away, then the
// commonest; equals keep the order they were found in.
std::vector<RelatedWord> RankedByRelation(std::vector<RelatedWord> related,
                                          const Commonness& commonness) {
    // Without commonness every rank is 0, so the stable sort leaves equal relations and levels in
    // the order they were found.
    std::vector<int> rank(related.size(), 0);
    if (commonness) {
        for (std::size_t i = 0; i < related.size(); ++i) {
            rank[i] = commonness(related[i].word);
        }
    }
    std::vector<std::size_t> order(related.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Sorting indices and then moving each word once avoids moving strings during the sort.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (related[a].relation != related[b].relation) {
            return related[a].relation < related[b].relation;
        }
        if (related[a].levels != related[b].levels) {
            return related[a].levels < related[b].levels;
        }
        return rank[a] < rank[b];
    });
    std::vector<RelatedWord> ranked;
    ranked.reserve(related.size());
    for (const std::size_t i : order) {
        ranked.push_back(std::move(related[i]));
    }
    return ranked;
}

} // namespace

std::vector<RelatedWord> Thesaurus::Related(std::string_view query, const Commonness& commonness,
                                            int narrowerLevels) {
    // With a commonness function, the result is read afresh each time and never cached, since the
    // ranking depends on that function.
    if (commonness) {
        return RankedByRelation(ReadRelated(query, narrowerLevels), commonness);
    }
    constexpr std::size_t kMostKept = 512;
    // The level count leads the key because different depths give different lists: "1 tuna" and "2
    // tuna".
    std::string key = std::to_string(narrowerLevels) + ' ';
    key += query;
    if (const auto kept = m_related.find(key); kept != m_related.end()) {
        return kept->second;
    }
    std::vector<RelatedWord> related = RankedByRelation(ReadRelated(query, narrowerLevels), {});
    // A full cache is emptied whole rather than one entry at a time, so it never holds more than
    // 512 queries.
    if (m_related.size() == kMostKept) {
        m_related.clear();
    }
    m_related.emplace(std::move(key), related);
    return related;
}

std::vector<RelatedWord> Thesaurus::ReadRelated(std::string_view query, int narrowerLevels) {
    // A narrower search stops after so many synsets: "organism" has tens of thousands below it.
    constexpr std::size_t kMostNarrower = 4000;
    RelatedCollector related;
    struct Below {
        PartOfSpeech part;
        std::uint32_t offset;
        std::string name; // its first word, in capitals
        int sense;        // the query's sense it lies below
    };
    std::vector<Below> level;
    std::size_t narrowerRead = 0;
    // Step one: each sense's own words are synonyms, and the words of each wanted pointer's target
    // come next. Narrower targets are queued with their first word as the name for the next level.
    for (const Sense& meaning : Senses(query)) {
        // Self becomes the matched lemma in capitals, so the query's own word is never added.
        related.Start(AnswerForm(meaning.lemma), meaning.order);
        const Synset synset = m_database.ReadSynset(meaning.part, meaning.offset);
        for (const std::string& word : synset.words) {
            related.Add(word, Relation::Synonym);
        }
        for (const SynsetPointer& pointer : synset.pointers) {
            bool wanted = false;
            const Relation relation = RelationOf(pointer.symbol, wanted);
            if (!wanted) {
                continue;
            }
            const Synset target = m_database.ReadSynset(pointer.part, pointer.offset);
            for (const std::string& word : target.words) {
                related.Add(word, relation, 1,
                            relation == Relation::Narrower ? related.Self() : std::string());
            }
            if (relation == Relation::Narrower && !target.words.empty()) {
                level.push_back({pointer.part, pointer.offset, AnswerForm(target.words.front()),
                                 meaning.order});
            }
        }
    }
    // Breadth first: each pass reads only narrower pointers of the previous level's synsets, so a
    // nearer level is always added before a farther one.
    for (int levels = 2; levels <= narrowerLevels && !level.empty(); ++levels) {
        std::vector<Below> next;
        for (const Below& above : level) {
            for (const SynsetPointer& pointer :
                 m_database.ReadSynset(above.part, above.offset).pointers) {
                // Short-circuiting counts only narrower pointers, across every level and sense.
                // Past 4000, further kinds are skipped, though the loops still read the remaining
                // synsets.
                if ((pointer.symbol != "~" && pointer.symbol != "~i") ||
                    ++narrowerRead > kMostNarrower) {
                    continue;
                }
                const Synset target = m_database.ReadSynset(pointer.part, pointer.offset);
                // Sets the sense to the one this synset lies below, so Add records it.
                related.Start(related.Self(), above.sense);
                for (const std::string& word : target.words) {
                    // The parent's name is the via: a word two levels under fish, below food fish,
                    // gets FOOD FISH.
                    related.Add(word, Relation::Narrower, levels, above.name);
                }
                if (!target.words.empty()) {
                    next.push_back({pointer.part, pointer.offset, AnswerForm(target.words.front()),
                                    above.sense});
                }
            }
        }
        level = std::move(next);
    }
    return related.Take();
}

std::vector<std::string> Thesaurus::Nearest(std::string_view query) {
    std::vector<std::string> synonyms;
    std::vector<std::string> broader;
    std::vector<std::string_view> lemmas;
    // Keeps only single words of plain lower-case letters (no '_', '-' or digits) and skips the
    // query's lemmas and any word already in either list.
    const auto add = [&](std::vector<std::string>& words, const std::string& lemma) {
        if (std::ranges::all_of(lemma, [](char c) { return c >= 'a' && c <= 'z'; }) &&
            std::ranges::find(lemmas, lemma) == lemmas.end() &&
            std::ranges::find(synonyms, lemma) == synonyms.end() &&
            std::ranges::find(broader, lemma) == broader.end()) {
            words.push_back(lemma);
        }
    };
    // Every sense's lemma is gathered first, so a lemma of one part of speech is also kept out of
    // another's words.
    const std::vector<Sense> senses = Senses(query);
    for (const Sense& sense : senses) {
        lemmas.emplace_back(sense.lemma);
    }
    for (const Sense& sense : senses) {
        // Only the commonest sense of each part of speech counts.
        if (sense.order != 0) {
            continue;
        }
        const Synset synset = m_database.ReadSynset(sense.part, sense.offset);
        for (const std::string& word : synset.words) {
            add(synonyms, word);
        }
        for (const SynsetPointer& pointer : synset.pointers) {
            if (pointer.symbol == "@" || pointer.symbol == "@i") {
                for (const std::string& word :
                     m_database.ReadSynset(pointer.part, pointer.offset).words) {
                    add(broader, word);
                }
            }
        }
    }
    // Synonyms lead, then broader terms.
    synonyms.insert(synonyms.end(), broader.begin(), broader.end());
    return synonyms;
}

std::vector<RelatedWord> Thesaurus::Farther(std::string_view query) {
    // A broader term with more kinds than this says little of its siblings (person, thing).
    constexpr std::size_t kMostSiblings = 40;
    std::vector<RelatedWord> farther;
    std::unordered_set<std::string> seen;
    int order = 0;
    std::string self;
    // Every word is added at two levels, with the current sense's order and lemma, and only when
    // not yet seen.
    const auto add = [&](const Synset& synset, Relation relation, const std::string& via) {
        for (const std::string& lemma : synset.words) {
            std::string word = AnswerForm(lemma);
            if (seen.insert(word).second) {
                farther.push_back({std::move(word), relation, 2, via, order, self});
            }
        }
    };
    for (const Sense& sense : Senses(query)) {
        order = sense.order;
        self = AnswerForm(sense.lemma);
        const Synset synset = m_database.ReadSynset(sense.part, sense.offset);
        for (const std::string& word : synset.words) {
            seen.insert(AnswerForm(word)); // the query's own synonyms are Related's
        }
        for (const SynsetPointer& pointer : synset.pointers) {
            const bool broader = pointer.symbol == "@" || pointer.symbol == "@i";
            // Here the similar steps follow only & and $.
            const bool similar = pointer.symbol == "&" || pointer.symbol == "$";
            if (!broader && !similar) {
                continue;
            }
            const Synset step = m_database.ReadSynset(pointer.part, pointer.offset);
            const std::string via = step.words.empty() ? std::string() : AnswerForm(step.words[0]);
            // Counts the broader term's kinds. A term with 41 kinds gives none of its siblings,
            // but its own broader terms are still read.
            std::size_t kinds = 0;
            for (const SynsetPointer& next : step.pointers) {
                kinds += next.symbol == "~" || next.symbol == "~i" ? 1 : 0;
            }
            for (const SynsetPointer& next : step.pointers) {
                if (broader && (next.symbol == "@" || next.symbol == "@i")) {
                    add(m_database.ReadSynset(next.part, next.offset), Relation::Broader, via);
                } else if (broader && (next.symbol == "~" || next.symbol == "~i") &&
                           kinds <= kMostSiblings && next.offset != sense.offset) {
                    add(m_database.ReadSynset(next.part, next.offset), Relation::Sibling, via);
                } else if (similar && (next.symbol == "&" || next.symbol == "$") &&
                           next.offset != sense.offset) {
                    add(m_database.ReadSynset(next.part, next.offset), Relation::Similar, via);
                }
            }
        }
    }
    // No ranking: words come in the order they were met.
    return farther;
}
