#pragma once

// The inflected forms of English words, as a clue and its answer share them: a plural clue
// ("Kilns") wants a plural answer (OASTS), a past one ("Descended") a past answer (ALIT). Forms
// come from WordNet's exception lists (noun.exc, verb.exc, adj.exc: men, seen, alit, better),
// read backwards, and otherwise from the regular rules of English spelling.

#include "lookup/wordnet_database.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class WordForm {
    Base,
    Plural,      // a noun's plural, or a verb's third person: -s
    Past,        // a verb's past or past participle: -ed, irregular forms
    Participle,  // -ing
    Comparative, // -er
    Superlative, // -est
};
std::string_view WordFormName(WordForm form); // "plural", "past", ...

class WordForms {
public:
    // Reads the exception lists when first needed.
    explicit WordForms(std::filesystem::path wordnet) : m_wordnet(std::move(wordnet)) {}

    // The form a word of a clue shows (lower case): the form of an inflection WordNet takes
    // back to a lemma, when the word is no lemma itself, or even then when ofLemmas (tears, a
    // lemma, is the plural of tear too). Throws LookupError as the database does.
    WordForm FormOf(std::string_view word, WordNetDatabase& database, bool ofLemmas = false);

    // The forms of a lemma (lower case, '_' between words) in the given form: a phrase inflects
    // its last word, or its first for a verb's forms or when a verb (turn_tail, turns_tail).
    // None for Base.
    std::vector<std::string> Inflect(std::string_view lemma, WordForm form, bool verb = false);

    // The lemmas WordNet's exception lists give an irregular form (ran: run), for a part of
    // speech (adverbs have none here).
    std::vector<std::string> BasesOf(std::string_view inflected, PartOfSpeech part);

private:
    void Load();

    // One irregular form and one of its bases in a list, n, v or a (axes n: axis, and axes n:
    // axe): views into the lists' texts. A line without bases gives one with none.
    struct Irregular {
        char list;
        std::string_view inflected;
        std::string_view base;
    };
    // The pairs of the list whose key (inflected or base) is word, in the lists' order.
    static std::span<const Irregular> Keyed(const std::vector<Irregular>& pairs, char list,
                                            std::string_view word,
                                            std::string_view Irregular::*key);

    std::filesystem::path m_wordnet;
    bool m_loaded = false;
    std::array<std::string, 3> m_texts; // noun.exc, verb.exc and adj.exc
    // The pairs, by list and irregular form, and by list and base.
    std::vector<Irregular> m_byInflected;
    std::vector<Irregular> m_byBase;
};
