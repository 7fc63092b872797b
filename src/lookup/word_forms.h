#pragma once

// The inflected forms of English words, as a clue and its answer share them: a plural clue
// ("Kilns") wants a plural answer (OASTS), a past one ("Descended") a past answer (ALIT). Forms
// come from WordNet's exception lists (noun.exc, verb.exc, adj.exc: men, seen, alit, better),
// read backwards, and otherwise from the regular rules of English spelling.

#include "lookup/wordnet_database.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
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

    std::filesystem::path m_wordnet;
    bool m_loaded = false;
    // Each base form's irregular forms, and each irregular form's bases, keyed "word list" with
    // list n, v or a (axis n: axes; axes n: axis, axe).
    std::unordered_map<std::string, std::vector<std::string>> m_forms;
    std::unordered_map<std::string, std::vector<std::string>> m_bases;
};
