/*
 * Tells which inflected form a word shows and builds the inflected forms of a lemma, using
 * WordNet's noun, verb and adjective exception lists where they cover a word and English spelling
 * rules otherwise. Load runs once, before any look-up. It reads the three lists into owned texts
 * and builds two vectors of views into them, one sorted by list and irregular form and one by list
 * and base. Keyed binary-searches either vector. FormOf checks the lists, then strips endings and
 * asks the WordNetDatabase whether the stem is a lemma; BasesOf reads the lists backwards; Inflect
 * tries irregular entries, prefixed irregular verbs and the -man rule, then the suffix rules in
 * Regular.
 */
#include "lookup/word_forms.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace {

// Only lower-case a, e, i, o and u count, so y and every capital letter are treated as consonants.
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A word ending in a consonant and y: cry, spy (not day).
bool EndsInConsonantY(std::string_view word) {
    // The size check keeps word[size - 2] in range, so a lone "y" never counts.
    return word.size() >= 2 && word.back() == 'y' && !IsVowel(word[word.size() - 2]);
}

// Builds a form by suffix rules alone, with no list look-up. The switch covers every WordForm, so
// the last return is reached only for a value outside the enum.
std::string Regular(std::string_view word, WordForm form) {
    std::string w(word);
    switch (form) {
    case WordForm::Base:
        return w;
    case WordForm::Plural:
        // Sibilant endings take -es (box: boxes, church: churches). Otherwise a consonant-y
        // becomes -ies (spy: spies), and anything else takes -s (day: days).
        if (w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
            w.ends_with("sh")) {
            return w + "es";
        }
        return EndsInConsonantY(w) ? w.substr(0, w.size() - 1) + "ies" : w + "s";
    case WordForm::Past:
        // A final e takes only d (bake: baked), and a consonant-y becomes -ied (cry: cried).
        if (w.ends_with("e")) {
            return w + "d";
        }
        return EndsInConsonantY(w) ? w.substr(0, w.size() - 1) + "ied" : w + "ed";
    case WordForm::Participle:
        // This must come before the silent-e rule below, which would turn die into "diing"; here
        // it gives dying.
        if (w.ends_with("ie")) {
            return w.substr(0, w.size() - 2) + "ying";
        }
        // A silent final e drops (make: making), but not after e, y or o (see: seeing, dye:
        // dyeing, hoe: hoeing), and not in a two-letter word (be: being).
        if (w.size() > 2 && w.ends_with("e") && !w.ends_with("ee") && !w.ends_with("ye") &&
            !w.ends_with("oe")) {
            return w.substr(0, w.size() - 1) + "ing";
        }
        return w + "ing";
    case WordForm::Comparative:
    case WordForm::Superlative: {
        // ending.substr(1) drops the ending's first e when the word already ends in e, so large
        // gives larger and largest.
        const std::string ending = form == WordForm::Comparative ? "er" : "est";
        if (w.ends_with("e")) {
            return w + ending.substr(1);
        }
        // A consonant-y becomes i before the ending: happy gives happier and happiest.
        return EndsInConsonantY(w) ? w.substr(0, w.size() - 1) + "i" + ending : w + ending;
    }
    }
    return w;
}

// Whether an irregular form of the list (n, v, a) is of the form wanted.
bool IrregularIs(std::string_view inflected, char list, WordForm form) {
    // The lists do not mark forms, so the ending decides. In verb.exc, -ing is a participle and -s
    // a third person, which Past leaves out; anything else is past. In adj.exc, a form ending in
    // st is superlative and the rest comparative. Every noun.exc form counts as plural, and Base
    // matches nothing, so an irregular never gives a base form.
    switch (form) {
    case WordForm::Plural:
        return list == 'n';
    case WordForm::Past:
        return list == 'v' && !inflected.ends_with("ing") && !inflected.ends_with("s");
    case WordForm::Participle:
        return list == 'v' && inflected.ends_with("ing");
    case WordForm::Comparative:
        return list == 'a' && !inflected.ends_with("st");
    case WordForm::Superlative:
        return list == 'a' && inflected.ends_with("st");
    case WordForm::Base:
        break;
    }
    return false;
}

} // namespace

// Indexes by the enum's underlying value, so kNames must keep WordForm's declaration order.
std::string_view WordFormName(WordForm form) {
    constexpr std::string_view kNames[] = {"base",       "plural",      "past",
                                           "participle", "comparative", "superlative"};
    return kNames[static_cast<std::size_t>(form)];
}

// m_loaded is set before any file is read. A missing or unreadable list leaves its text empty, and
// that is not retried on later calls.
void WordForms::Load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    constexpr std::array<std::pair<const char*, char>, 3> kLists = {
        {{"noun.exc", 'n'}, {"verb.exc", 'v'}, {"adj.exc", 'a'}}};
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        const auto [name, list] = kLists[i];
        // A line: the irregular form, then its bases (axes axis axe), a space between.
        std::ifstream file(m_wordnet / name, std::ios::binary);
        // m_texts owns the bytes every Irregular views. The texts must not change after this, or
        // both vectors would hold dangling views.
        m_texts[i].assign(std::istreambuf_iterator<char>(file), {});
        std::string_view rest = m_texts[i];
        while (!rest.empty()) {
            // On a last line with no newline, find gives npos and min clamps it to the text's end.
            // The min below it keeps remove_prefix within the text.
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            const std::size_t gap = line.find(' ');
            // A line with no space, or one that starts with a space, yields no pair.
            if (gap == std::string_view::npos || gap == 0) {
                continue;
            }
            const std::string_view inflected = line.substr(0, gap);
            line.remove_prefix(gap + 1);
            bool any = false;
            // Bases are split on single spaces, and the empty pieces left by doubled or trailing
            // spaces are skipped. "axes axis axe" in noun.exc pushes (n, axes, axis) and (n, axes,
            // axe) into both vectors.
            while (!line.empty()) {
                const std::size_t next = std::min(line.find(' '), line.size());
                if (next > 0) {
                    m_byInflected.push_back({list, inflected, line.substr(0, next)});
                    m_byBase.push_back(m_byInflected.back());
                    any = true;
                }
                line.remove_prefix(std::min(next + 1, line.size()));
            }
            // A line with no bases still enters m_byInflected, with an empty base, so FormOf finds
            // its form. m_byBase never gets it, and BasesOf skips the empty base.
            if (!any) {
                m_byInflected.push_back({list, inflected, {}});
            }
        }
    }
    // Orders pairs by list letter first, then by the chosen member. Keyed's predicates use this
    // same ordering, which partition_point needs to find the right range.
    const auto by = [](std::string_view Irregular::*key) {
        return [key](const Irregular& a, const Irregular& b) {
            return a.list != b.list ? a.list < b.list : a.*key < b.*key;
        };
    };
    // The stable sort keeps pairs with equal keys in the order the file listed them.
    std::ranges::stable_sort(m_byInflected, by(&Irregular::inflected));
    std::ranges::stable_sort(m_byBase, by(&Irregular::base));
}

// The first partition_point skips every pair ordered before (list, word), and the second runs
// while pairs still match, giving the equal range. The vector must be sorted by Load's comparator
// for the same key. The span views the vector and becomes invalid if the vector changes.
std::span<const WordForms::Irregular> WordForms::Keyed(const std::vector<Irregular>& pairs,
                                                       char list, std::string_view word,
                                                       std::string_view Irregular::*key) {
    const auto first = std::partition_point(pairs.begin(), pairs.end(), [&](const Irregular& pair) {
        return pair.list != list ? pair.list < list : pair.*key < word;
    });
    const auto last = std::partition_point(first, pairs.end(), [&](const Irregular& pair) {
        return pair.list == list && pair.*key == word;
    });
    return {first, last};
}

std::vector<std::string> WordForms::BasesOf(std::string_view inflected, PartOfSpeech part) {
    // Adverbs map to '\0' and return empty before Load is ever called.
    const char list = part == PartOfSpeech::Noun        ? 'n'
                      : part == PartOfSpeech::Verb      ? 'v'
                      : part == PartOfSpeech::Adjective ? 'a'
                                                        : '\0';
    if (list == '\0') {
        return {};
    }
    Load();
    std::vector<std::string> bases;
    // Pairs with an empty base, from a line that listed none, add nothing.
    for (const Irregular& pair : Keyed(m_byInflected, list, inflected, &Irregular::inflected)) {
        if (!pair.base.empty()) {
            bases.emplace_back(pair.base);
        }
    }
    return bases;
}

WordForm WordForms::FormOf(std::string_view word, WordNetDatabase& database, bool ofLemmas) {
    Load();
    // True when the database has a sense for the lemma in any of the given parts. A LookupError
    // from Senses passes up to the caller.
    const auto isLemma = [&](std::string_view lemma, std::initializer_list<PartOfSpeech> parts) {
        for (const PartOfSpeech part : parts) {
            if (!database.Senses(part, lemma).empty()) {
                return true;
            }
        }
        return false;
    };
    // The first exception list, of nouns, verbs and adjectives, that has the word.
    constexpr std::string_view kLists = "nva";
    // Lists are tried in the order n, v, a, so a word found in both noun.exc and verb.exc is read
    // as a plural.
    const auto listed = std::ranges::find_if(kLists, [&](char list) {
        return !Keyed(m_byInflected, list, word, &Irregular::inflected).empty();
    });
    if (listed != kLists.end()) {
        const char list = *listed;
        if (list == 'n') {
            return WordForm::Plural;
        }
        if (list == 'v') {
            // A verb.exc form is read by its ending: -ing is a participle, -s a third person and
            // anything else a past form.
            return word.ends_with("ing") ? WordForm::Participle
                   : word.ends_with("s") ? WordForm::Plural
                                         : WordForm::Past;
        }
        return word.ends_with("st") ? WordForm::Superlative : WordForm::Comparative;
    }
    // Words under four letters are never stripped. A word that is itself a lemma counts as Base
    // unless ofLemmas asks for its inflected reading.
    if (word.size() < 4 ||
        (!ofLemmas && isLemma(word, {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                     PartOfSpeech::Adjective, PartOfSpeech::Adverb}))) {
        return WordForm::Base;
    }
    // Drops cut letters and appends add: for "cries", stem(3, "y") is "cry". The four-letter
    // minimum above keeps every cut used here, at most 4, within the word.
    const auto stem = [&](std::size_t cut, std::string_view add) {
        return std::string(word.substr(0, word.size() - cut)) + std::string(add);
    };
    const auto any = [&](std::initializer_list<std::string> stems,
                         std::initializer_list<PartOfSpeech> parts) {
        for (const std::string& candidate : stems) {
            if (isLemma(candidate, parts)) {
                return true;
            }
        }
        return false;
    };
    constexpr auto kNoun = PartOfSpeech::Noun;
    constexpr auto kVerb = PartOfSpeech::Verb;
    constexpr auto kAdjective = PartOfSpeech::Adjective;
    // Endings are tested from longest to shortest, so "flies" tries fly before the shorter -es and
    // -s rules.
    if (word.ends_with("ies") && any({stem(3, "y")}, {kNoun, kVerb})) {
        return WordForm::Plural;
    }
    // Both stems are tried because -es may be an added es (boxes: box) or a final e plus s
    // (horses: horse).
    if (word.ends_with("es") && any({stem(2, ""), stem(1, "")}, {kNoun, kVerb})) {
        return WordForm::Plural;
    }
    // Words ending in -ss, such as glass, are not read as plurals.
    if (word.ends_with("s") && !word.ends_with("ss") && any({stem(1, "")}, {kNoun, kVerb})) {
        return WordForm::Plural;
    }
    if (word.ends_with("ied") && any({stem(3, "y")}, {kVerb})) {
        return WordForm::Past;
    }
    // stem(2) covers walked: walk, and stem(1) covers baked: bake.
    if (word.ends_with("ed") && any({stem(2, ""), stem(1, "")}, {kVerb})) {
        return WordForm::Past;
    }
    // stem(3, "e") restores a dropped e: making gives make.
    if (word.ends_with("ing") && any({stem(3, ""), stem(3, "e")}, {kVerb})) {
        return WordForm::Participle;
    }
    // stem(3) covers tallest: tall, stem(2) covers largest: large, and stem(4, "y") covers
    // happiest: happy.
    if (word.ends_with("est") && any({stem(3, ""), stem(2, ""), stem(4, "y")}, {kAdjective})) {
        return WordForm::Superlative;
    }
    // Likewise taller: tall, larger: large, and happier gives happ plus y, happy.
    if (word.ends_with("er") && any({stem(2, ""), stem(1, ""), stem(3, "y")}, {kAdjective})) {
        return WordForm::Comparative;
    }
    return WordForm::Base;
}

std::vector<std::string> WordForms::Inflect(std::string_view lemma, WordForm form, bool verb) {
    if (form == WordForm::Base) {
        return {};
    }
    Load();
    // A verb's forms fall on a phrase's first word, the others on its last.
    const bool verbal = verb || form == WordForm::Past || form == WordForm::Participle;
    // For turn_tail as a verb, gap is 4, so word is "turn", before is "" and after is "_tail". For
    // sea_lion as a noun, rfind gives 3, so word is "lion" and before is "sea_". With no '_', word
    // is the whole lemma.
    const std::size_t gap = verbal ? lemma.find('_') : lemma.rfind('_');
    const std::size_t start = gap == std::string_view::npos || verbal ? 0 : gap + 1;
    const std::size_t end = gap == std::string_view::npos || !verbal ? lemma.size() : gap;
    const std::string_view word = lemma.substr(start, end - start);
    const std::string before(lemma.substr(0, start));
    const std::string after(lemma.substr(end));
    std::vector<std::string> forms;
    // The word is looked up as a base in all three lists, and only entries IrregularIs accepts are
    // kept, so a plural comes only from noun.exc and a past only from verb.exc.
    for (const char list : {'n', 'v', 'a'}) {
        for (const Irregular& pair : Keyed(m_byBase, list, word, &Irregular::base)) {
            if (IrregularIs(pair.inflected, list, form)) {
                std::string formed = before;
                formed += pair.inflected;
                formed += after;
                forms.push_back(std::move(formed));
            }
        }
    }
    // A verb made of a prefix and an irregular verb may inflect as that verb does (alight: alit,
    // withstand: withstood), the regular form beside it (alighted).
    bool regularBeside = form == WordForm::Plural;
    if (forms.empty()) {
        constexpr std::array<std::string_view, 12> kVerbPrefixes = {
            "a", "be", "for", "fore", "mis", "out", "over", "re", "un", "under", "up", "with"};
        constexpr std::size_t kShortestVerb = 3;
        for (const std::string_view prefix : kVerbPrefixes) {
            // Needs at least three letters after the prefix. For withstand, prefix "with" leaves
            // "stand" to look up. Both "for" and "fore" are tried on foresee, but only a remainder
            // listed in verb.exc yields a form.
            if (!word.starts_with(prefix) || word.size() < prefix.size() + kShortestVerb) {
                continue;
            }
            for (const Irregular& pair :
                 Keyed(m_byBase, 'v', word.substr(prefix.size()), &Irregular::base)) {
                if (IrregularIs(pair.inflected, 'v', form)) {
                    std::string formed = before;
                    formed += prefix;
                    formed += pair.inflected;
                    formed += after;
                    forms.push_back(std::move(formed));
                    regularBeside = true;
                }
            }
        }
    }
    // WordNet reads -men as the plural of -man (women: woman, postmen: postman) by a rule of its
    // own, not a listed exception; the regular plural stays beside it (Germans, humans).
    if (form == WordForm::Plural && forms.empty() && word.ends_with("man")) {
        forms.push_back(before + std::string(word.substr(0, word.size() - 3)) + "men" + after);
        regularBeside = true;
    }
    // A noun's irregular plural often has a regular one beside it (vortices, vortexes).
    if (forms.empty() || regularBeside) {
        std::string regular = before + Regular(word, form) + after;
        if (std::ranges::find(forms, regular) == forms.end()) {
            forms.push_back(std::move(regular));
        }
    }
    return forms;
}
