/*
 * Turns each source the clue solver draws on into Evidence for answers: WordNet relations and
 * definitions, Aiksaurus synonyms, GCIDE definitions, the reverse dictionary's search, and the
 * phrases around a blank or around a clue word. Every candidate passes through AnswerText, which
 * writes a lemma as capitals with single spaces, and is kept only when the context's fits accepts
 * it, so the pattern test lives in one place. SourceContext carries the thesaurus, database,
 * optional indexes and length bounds that the Add functions share, and EntryForms gives the
 * spellings of an entry that the entry-based functions then look up. The Add functions only append
 * to the evidence vector; none of them orders or removes what is already there.
 */
#include "lookup/clue_sources.h"

#include "dictionary/rank_scale.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

namespace {

// Level 1 names the relation alone; deeper levels name the intermediate entry held in via, so a
// kind found three levels below FISH reads "a kind of X, 3 levels below FISH".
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
    // Reached for a relation value the switch does not name, which then gets an empty reason.
    return {};
}

Evidence FromRelation(std::string answer, EvidenceSource source, const RelatedWord& word,
                      std::string_view shown) {
    Evidence evidence;
    evidence.answer = std::move(answer);
    evidence.source = source;
    evidence.relation = word.relation;
    evidence.levels = word.levels;
    evidence.sense = word.sense;
    evidence.reason = RelationReason(word, shown);
    return evidence;
}

void AddRelated(const std::vector<RelatedWord>& words, EvidenceSource source,
                std::string_view shown, SourceContext& context, std::vector<Evidence>& evidence,
                std::vector<std::string>* synonyms) {
    // Caps the synonym list handed back to the caller at 24 single words; the evidence itself is
    // not capped.
    constexpr std::size_t kMostSynonymWords = 24;
    for (const RelatedWord& word : words) {
        std::optional<std::string> answer = AnswerText(word.word);
        if (!answer) {
            continue;
        }
        // Synonyms are collected before the fit test, so a synonym of the wrong length still
        // reaches the list; each is stored once, as a lower-case lemma.
        if (synonyms != nullptr &&
            (word.relation == Relation::Synonym || word.relation == Relation::Similar) &&
            answer->find(' ') == std::string::npos && synonyms->size() < kMostSynonymWords &&
            std::ranges::find(*synonyms, LemmaOf(*answer)) == synonyms->end()) {
            synonyms->push_back(LemmaOf(*answer));
        }
        if (context.fits(*answer)) {
            evidence.push_back(FromRelation(std::move(*answer), source, word, shown));
        }
    }
}

// The words that fill the blank when the phrase is the clue's words around it (in the pink for
// "___ pink": IN THE), or none. The phrase must be the last words before the blank, the filler
// of one to three words, then the first words after it, at least one of them the clue's.
std::optional<std::string> Filler(const std::vector<std::string>& tokens,
                                  const std::vector<std::string>& phrase) {
    constexpr std::size_t kLongestFiller = 3;
    // tokens holds the blank as an empty string, and blank is its index.
    const auto blank =
        static_cast<std::size_t>(std::ranges::find(tokens, std::string()) - tokens.begin());
    const std::size_t after = tokens.size() - blank - 1;
    // Tries the longest match before the blank first and counts down to zero; the unsigned counter
    // stops once it wraps past zero, since before + 1 is then 0.
    for (std::size_t before = std::min(blank, phrase.size()); before + 1 > 0; --before) {
        if (!std::equal(phrase.begin(), phrase.begin() + static_cast<std::ptrdiff_t>(before),
                        tokens.begin() + static_cast<std::ptrdiff_t>(blank - before))) {
            continue;
        }
        for (std::size_t length = 1; length <= kLongestFiller && before + length <= phrase.size();
             ++length) {
            const std::size_t rest = phrase.size() - before - length;
            // Rejects a rest longer than the words after the blank, and a match that uses none of
            // the clue's words. For "___ pink" and in the pink: blank 0, after 1, before 0; length
            // 1 leaves rest 2, more than 1, while length 2 leaves rest 1, which matches pink, so
            // the filler is "in the".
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

} // namespace

// Spaces, underscores and hyphens become one space between letters, never leading or trailing, and
// a run of them collapses; apostrophes and periods vanish; letters are upper-cased. Any other
// character, such as a digit, rejects the lemma, as does a result with no letters, so
// rock_'n'_roll gives ROCK N ROLL.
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

// Undoes AnswerText only for letters and spaces: ROCK N ROLL gives rock_n_roll, and the hyphens
// and apostrophes that AnswerText dropped do not come back.
std::string LemmaOf(std::string_view answer) {
    std::string lemma(answer);
    for (char& c : lemma) {
        c = c == ' ' ? '_' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lemma;
}

std::vector<std::string> EntryForms(const ParsedClue& clue, std::string_view spaced,
                                    SourceContext& context) {
    std::vector<std::string> entries;
    // A blanked clue yields no entry forms, so the entry-based sources find nothing for it.
    if (!clue.blanked.empty()) {
        return entries;
    }
    entries.emplace_back(spaced);
    std::string joined(spaced);
    std::erase(joined, ' ');
    // The hyphened spelling is tried only for the whole clue, not for a run of it, and only when
    // it differs from the spaced one.
    if (spaced == clue.spaced && !clue.hyphened.empty() && clue.hyphened != spaced) {
        entries.push_back(clue.hyphened);
    }
    // A spaced phrase is also tried joined (hoar frost: hoarfrost); a single word is instead split
    // into the index's phrases of the same letters, so HOARFROST reaches hoar frost too.
    if (joined != spaced) {
        entries.push_back(joined);
    } else if (context.index != nullptr) {
        for (std::string& phrase : context.index->PhrasesSpelt(joined)) {
            entries.push_back(std::move(phrase));
        }
    }
    return entries;
}

void AddRelations(const std::vector<std::string>& entries, int levels, std::string_view shown,
                  SourceContext& context, std::vector<Evidence>& evidence,
                  std::vector<std::string>* synonyms) {
    for (const std::string& entry : entries) {
        // levels bounds how far the relations go; synonyms, when given, collects the single-word
        // synonyms for the caller.
        AddRelated(context.thesaurus.Related(entry, {}, levels), EvidenceSource::Relation, shown,
                   context, evidence, synonyms);
    }
}

void AddOtherThesaurus(const std::vector<std::string>& entries, SourceContext& context,
                       std::vector<Evidence>& evidence) {
    if (context.aiksaurus == nullptr) {
        return;
    }
    for (const std::string& entry : entries) {
        std::string spaced = entry;
        // Aiksaurus is looked up with spaces where the entries carry underscores.
        std::ranges::replace(spaced, '_', ' ');
        for (const std::string& word : context.aiksaurus->Synonyms(spaced)) {
            std::optional<std::string> answer = AnswerText(word);
            if (answer && context.fits(*answer)) {
                evidence.push_back(Found(std::move(*answer), EvidenceSource::OtherThesaurus,
                                         "a synonym in Aiksaurus"));
            }
        }
    }
}

void AddFartherRelations(const std::vector<std::string>& entries, std::string_view shown,
                         SourceContext& context, std::vector<Evidence>& evidence) {
    for (const std::string& entry : entries) {
        // Farther relations feed no synonym list.
        AddRelated(context.thesaurus.Farther(entry), EvidenceSource::FartherRelation, shown,
                   context, evidence, nullptr);
    }
}

void AddHeadRelations(const ParsedClue& clue, SourceContext& context,
                      std::vector<Evidence>& evidence) {
    // Only for an unblanked clue of two or more words whose head is no stop word; the head's
    // relations go two levels deep and are shown under the head's answer text.
    if (!clue.blanked.empty() || clue.words.size() < 2 || IsStopWord(clue.head)) {
        return;
    }
    AddRelated(context.thesaurus.Related(clue.head, {}, 2), EvidenceSource::HeadRelation,
               AnswerText(clue.head).value_or(clue.head), context, evidence, nullptr);
}

void AddDefinitionWords(const std::vector<std::string>& entries, SourceContext& context,
                        std::vector<Evidence>& evidence) {
    for (const std::string& entry : entries) {
        std::unordered_map<PartOfSpeech, int> senses;
        for (const Definition& definition : context.thesaurus.Define(entry)) {
            // Numbers each definition within its own part of speech from 0, so the first noun
            // sense and the first verb sense are both sense 0.
            const int sense = senses[definition.part]++;
            std::string word;
            // Called at every character that is not a lower-case letter and once after the text,
            // so a capital letter splits a word as punctuation does and the last word is not lost.
            const auto offer = [&] {
                // A lemma of the sense's own part of speech: a method is a way, never "any".
                if (word.size() > 2 && !IsStopWord(word) &&
                    !context.database.Senses(definition.part, word).empty()) {
                    std::optional<std::string> answer = AnswerText(word);
                    if (answer && context.fits(*answer)) {
                        Evidence found = Found(std::move(*answer), EvidenceSource::DefinitionWord,
                                               "used in its definition");
                        found.sense = sense;
                        evidence.push_back(std::move(found));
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
}

void AddGcideWords(const std::vector<std::string>& entries,
                   const std::vector<std::string>& clueWords, SourceContext& context,
                   std::vector<Evidence>& evidence) {
    // Does nothing without a GCIDE index, or when most is SIZE_MAX.
    if (context.gcide == nullptr || context.most == SIZE_MAX) {
        return;
    }
    // levels is 0 for the clue's own entries and 1 for one clue word taken alone; place is the
    // answer's order of first appearance in that lemma's definitions, from 0.
    const auto offer = [&](const std::string& lemma, int levels) {
        const std::string text = context.gcide->Definitions(lemma);
        std::set<std::string> offered;
        std::string word;
        const auto take = [&] {
            // Words are lower-cased before this test; a word of one letter, a stop word or the
            // looked-up lemma itself is skipped, and when a commonness is given, so is an answer
            // it does not rank. offered keeps each answer once per lemma.
            if (word.size() > 1 && !IsStopWord(word) && word != lemma) {
                std::optional<std::string> answer = AnswerText(word);
                if (answer && context.fits(*answer) &&
                    (!context.commonness || context.commonness(*answer) != kNotListedRank) &&
                    offered.insert(*answer).second) {
                    Evidence found =
                        Found(std::move(*answer), EvidenceSource::GcideWord,
                              "in GCIDE's definition of " + AnswerText(lemma).value_or(lemma));
                    found.levels = levels;
                    found.place = offered.size() - 1;
                    evidence.push_back(std::move(found));
                }
            }
            word.clear();
        };
        for (const char c : text) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                word += static_cast<char>(c >= 'a' ? c : c - 'A' + 'a');
            } else {
                take();
            }
        }
        take();
    };
    for (const std::string& entry : entries) {
        std::string lemma = entry;
        std::ranges::replace(lemma, ' ', '_');
        offer(lemma, 0);
    }
    if (clueWords.size() > 1) {
        for (const std::string& word : clueWords) {
            offer(word, 1);
        }
    }
}

void AddClueWords(const ParsedClue& clue, SourceContext& context, std::vector<Evidence>& evidence) {
    // Needs at least two content words; each word's level-1 synonyms and the words of its own
    // definitions are offered, with that clue word named in the reason.
    if (clue.content.size() < 2) {
        return;
    }
    for (const std::string& word : clue.content) {
        const auto offer = [&](std::string_view lemma, const std::string& reason) {
            std::optional<std::string> answer = AnswerText(lemma);
            if (answer && context.fits(*answer)) {
                evidence.push_back(Found(std::move(*answer), EvidenceSource::ClueWord, reason));
            }
        };
        const std::string shown = AnswerText(word).value_or(word);
        for (const RelatedWord& related : context.thesaurus.Related(word, {}, 1)) {
            if (related.relation == Relation::Synonym || related.relation == Relation::Similar) {
                offer(related.word, "a synonym of " + shown);
            }
        }
        for (const Definition& definition : context.thesaurus.Define(word)) {
            std::string lemma;
            // The appended space flushes the definition's last word.
            for (const char c : definition.text + ' ') {
                if (c >= 'a' && c <= 'z') {
                    lemma += c;
                    continue;
                }
                // Keeps words of more than two letters that are no stop word and not the clue word
                // itself.
                if (lemma.size() > 2 && !IsStopWord(lemma) && lemma != word) {
                    offer(lemma, "in the definition of " + shown);
                    // A definition names what a thing is made of in the plural, the clue
                    // asks for one (leeks: LEEK).
                    if (const auto noun = context.thesaurus.NounOf(lemma)) {
                        offer(*noun, "in the definition of " + shown);
                    }
                }
                lemma.clear();
            }
        }
    }
}

void AddBlankFillers(const ParsedClue& clue, SourceContext& context,
                     std::vector<Evidence>& evidence) {
    const std::vector<std::string>& tokens = clue.blanked;
    if (tokens.empty() || context.index == nullptr) {
        return;
    }
    const auto blank = std::ranges::find(tokens, std::string()) - tokens.begin();
    std::set<std::string> phrases;
    // Phrases come from the tokens on either side of the blank; the set drops a phrase found from
    // both sides, and the range check skips a side beyond either end. blank is signed, so blank -
    // 1 is -1 when the blank comes first.
    for (const auto next : {blank - 1, blank + 1}) {
        if (next >= 0 && next < std::ssize(tokens)) {
            for (std::string& phrase : context.index->PhrasesWith(tokens[next])) {
                phrases.insert(std::move(phrase));
            }
        }
    }
    for (const std::string& phrase : phrases) {
        // Filler gives none when the phrase does not sit around the blank.
        const std::optional<std::string> filler = Filler(tokens, PhraseWords(phrase));
        std::optional<std::string> answer = filler ? AnswerText(*filler) : std::nullopt;
        if (answer && context.fits(*answer)) {
            evidence.push_back(Found(std::move(*answer), EvidenceSource::Blank,
                                     "fills the blank of " + AnswerText(phrase).value_or(phrase)));
        }
    }
}

namespace {

// Words that say a clue names a phrase's word and nothing of the phrase (Kind of monster).
bool NamesAPhrase(std::string_view word) {
    static const std::set<std::string_view> kWords = {
        "kind", "type", "sort", "word", "words", "follower", "start", "end", "preceder", "partner"};
    return kWords.contains(word);
}

// Whether the text holds the word, or a longer form of it (northwest: "northwestern").
bool HoldsWord(std::string_view text, std::string_view word) {
    // A word of at least four letters also matches as the start of a longer word: northwest counts
    // in "northwestern", but war does not count in "warden", since that match neither ends at a
    // boundary nor is long enough.
    constexpr std::size_t kShortestStem = 4;
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        // The match must start at a word boundary, so "west" inside "northwest" does not count.
        const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool ends =
            end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
        if (starts && (ends || word.size() >= kShortestStem)) {
            return true;
        }
    }
    return false;
}

} // namespace

void AddPhraseRests(const ParsedClue& clue, SourceContext& context,
                    std::vector<Evidence>& evidence) {
    constexpr std::size_t kMostWords = 4;
    // Only for unblanked clues of one to four content words, and only with the index.
    if (context.index == nullptr || !clue.blanked.empty() || clue.content.size() < 1 ||
        clue.content.size() > kMostWords) {
        return;
    }
    std::vector<std::string> others;
    for (const std::string& word : clue.content) {
        if (!NamesAPhrase(word)) {
            others.push_back(word);
        }
    }
    // True when any content word names a phrase (kind, type, follower and the like); the rest of
    // each phrase is then offered outright.
    const bool namesAPhrase = others.size() < clue.content.size();
    for (const std::string& word : clue.content) {
        if (NamesAPhrase(word)) {
            continue;
        }
        for (const std::string& phrase : context.index->PhrasesWith(word)) {
            std::vector<std::string> words = PhraseWords(phrase);
            // std::erase removes every copy of the word, so a phrase holding it other than exactly
            // once is skipped rather than losing more than one word.
            if (std::ranges::count(words, word) != 1) {
                continue;
            }
            std::erase(words, word);
            std::string rest;
            for (const std::string& part : words) {
                rest += (rest.empty() ? "" : " ") + part;
            }
            std::optional<std::string> answer = AnswerText(rest);
            if (!answer || !context.fits(*answer)) {
                continue;
            }
            const std::string shown = AnswerText(phrase).value_or(phrase);
            // For Kind of monster, kind names a phrase, so each phrase holding monster gives its
            // other words, such as GILA from gila monster.
            if (namesAPhrase) {
                evidence.push_back(
                    Found(std::move(*answer), EvidenceSource::PhraseWith, "the rest of " + shown));
                continue;
            }
            // The other words of the clue in one of the phrase's definitions.
            for (const Definition& definition : context.thesaurus.Define(phrase)) {
                const auto held = std::ranges::find_if(others, [&](const std::string& other) {
                    return other != word && HoldsWord(definition.text, other);
                });
                if (held != others.end()) {
                    evidence.push_back(
                        Found(std::move(*answer), EvidenceSource::PhraseRest,
                              "the rest of " + shown + ", defined as \"" + definition.text + "\""));
                    // One piece of evidence per phrase; the break also keeps the moved answer from
                    // being used again.
                    break;
                }
            }
        }
    }
}

void AddDefined(const std::vector<std::string>& words, EvidenceSource source, bool every,
                std::string_view reason, SourceContext& context, std::vector<Evidence>& evidence) {
    if (context.index == nullptr || words.empty()) {
        return;
    }
    // At most 400 hits are asked for; place records each hit's rank in Search's order.
    constexpr std::size_t kHits = 400;
    std::size_t place = 0;
    // Handed to Search as its filter: a lemma counts only when it has answer text that fits.
    const auto keep = [&](std::string_view lemma) {
        const std::optional<std::string> answer = AnswerText(lemma);
        return answer && context.fits(*answer);
    };
    for (const ClueIndexHit& hit : context.index->Search(words, kHits, context.fewest, context.most,
                                                         every, keep, context.first)) {
        Evidence found = Found(*AnswerText(hit.lemma), source, std::string(reason));
        found.place = place++;
        // Only the Defined source records the lemma whose definitions matched.
        if (source == EvidenceSource::Defined) {
            found.definedBy = hit.lemma;
        }
        evidence.push_back(std::move(found));
    }
}

std::vector<std::string> SearchedWords(const std::vector<std::string>& content,
                                       WordNetDatabase& database) {
    std::vector<std::string> searched = content;
    for (std::string& word : searched) {
        const std::string original = word;
        std::vector<std::string> nouns;
        // Each adjective sense of the word is searched for WordNet's pertainym pointer, a
        // backslash, which leads to the noun the adjective pertains to.
        for (const std::uint32_t offset : database.Senses(PartOfSpeech::Adjective, original)) {
            for (const SynsetPointer& pointer :
                 database.ReadSynset(PartOfSpeech::Adjective, offset).pointers) {
                if (pointer.symbol != "\\") {
                    continue;
                }
                // Nouns of lower-case letters alone, other than the word and not yet seen, are
                // appended after it with spaces, so the word and its nouns make one searched
                // entry, such as "solar sun".
                for (std::string& noun : database.ReadSynset(pointer.part, pointer.offset).words) {
                    if (std::ranges::all_of(noun, [](char c) { return c >= 'a' && c <= 'z'; }) &&
                        noun != original && std::ranges::find(nouns, noun) == nouns.end()) {
                        nouns.push_back(std::move(noun));
                    }
                }
            }
        }
        for (const std::string& noun : nouns) {
            word += ' ' + noun;
        }
    }
    return searched;
}

std::vector<std::string> WidenedWords(const std::vector<std::string>& content,
                                      const std::vector<std::string>& searched,
                                      Thesaurus& thesaurus) {
    constexpr std::size_t kMostNearest = 3;
    // A clue of a single content word is never widened.
    if (content.size() < 2) {
        return {};
    }
    std::vector<std::string> widened = searched;
    // searched must hold an entry for each content word, as SearchedWords returns; up to three
    // nearest words of each are appended to its entry.
    for (std::size_t i = 0; i < content.size(); ++i) {
        std::vector<std::string> nearest = thesaurus.Nearest(content[i]);
        nearest.resize(std::min(nearest.size(), kMostNearest));
        for (const std::string& word : nearest) {
            widened[i] += ' ' + word;
        }
    }
    // Empty when nothing was added, so the caller can tell that widening found nothing new.
    return widened == searched ? std::vector<std::string>() : widened;
}
