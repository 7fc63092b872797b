#pragma once

// The inflected forms of English words, as a clue and its answer share them: a plural clue
// ("Kilns") wants a plural answer (OASTS), a past one ("Descended") a past answer (ALIT). Forms
// come from WordNet's exception lists (noun.exc, verb.exc, adj.exc: men, seen, alit, better),
// read backwards, and otherwise from the regular rules of English spelling.

#include "lookup/wordnet_database.h"

#include <filesystem>
#include <map>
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

private:
    void Load();

    std::filesystem::path m_wordnet;
    bool m_loaded = false;
    // Each base form's irregular forms, and each irregular form's base, by list.
    std::map<std::string, std::vector<std::string>, std::less<>> m_forms;
    std::map<std::string, std::pair<std::string, char>, std::less<>> m_bases; // n, v or a
};
