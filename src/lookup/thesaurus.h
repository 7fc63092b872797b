#pragma once

// Definitions and related words of a word or phrase, from WordNet, as a crossword solver wants
// them: the query matched without regard to case, accents or the spaces and hyphens of a phrase
// (AT A LOSS, at-a-loss), inflected forms taken back to their lemma (CATS, RAN); the related
// words one step away across every part of speech, closest relations first, then the commonest.
// Answers are in capitals, a space between the words of a phrase.

#include "lookup/word_forms.h"
#include "lookup/wordnet_database.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Definition {
    PartOfSpeech part = PartOfSpeech::Noun;
    std::string text;
    std::vector<std::string> examples;
    std::vector<std::string> synonyms; // the other words of the sense
};

// How close a related word is, closest first. A narrower term (a kind of it) is more often the
// answer to a clue than a broader one.
// Sibling: another kind of what the query is a kind of (sherbet: ICE, both frozen desserts).
enum class Relation { Synonym, Similar, Narrower, Broader, Derived, Sibling };
std::string_view RelationName(Relation relation);

struct RelatedWord {
    std::string word;
    Relation relation = Relation::Synonym;
    int levels = 1;  // how many steps from the query it lies: levels below for a narrower term
    std::string via; // for a narrower term or a sibling: the broader term it is a kind of
                     // (capitals); for one two steps away, the word between
    int sense = 0;   // the sense of the query it comes from, in WordNet's order for its part of
                     // speech (0: the commonest); the first when it comes from several
    // The query's lemma it comes from, in capitals: DESCEND for "descended".
    std::string from;
};

// How common a word (in capitals) is: lower is commoner; words not known sort last.
using Commonness = std::function<int(std::string_view)>;

class Thesaurus {
public:
    // Opens nothing until the first look-up.
    explicit Thesaurus(const std::filesystem::path& directory)
        : m_database(directory), m_forms(directory) {}

    // Empty when WordNet has no entry. Throws LookupError when its files are missing or damaged.
    std::vector<Definition> Define(std::string_view query);
    // Narrower terms come from up to narrowerLevels levels down (kinds of kinds: fish, food fish,
    // tuna), instances included, a nearer level before a farther one.
    std::vector<RelatedWord> Related(std::string_view query, const Commonness& commonness = {},
                                     int narrowerLevels = 1);
    // The words two steps from the query, which Related leaves out: broader terms of its broader
    // terms (Kodiak: BEAR), its siblings under a broader term of few kinds (sherbet: ICE), and
    // the words similar to its similar words (elegiac: SAD), each with the word between.
    std::vector<RelatedWord> Farther(std::string_view query);
    // The single words nearest the commonest sense of each part of speech of the query: its
    // synonyms, then its broader terms (whales: CETACEAN), in lower case; the query's own lemma
    // left out.
    std::vector<std::string> Nearest(std::string_view query);
    // The noun an inflected form is of, as WordNet takes it back (leeks: leek, geese: goose),
    // when WordNet has one.
    std::optional<std::string> NounOf(std::string_view word);
    // WordNet's irregular forms, which the look-ups share.
    WordForms& Forms() { return m_forms; }

private:
    struct Sense {
        PartOfSpeech part;
        std::uint32_t offset;
        std::string lemma; // the form the query matched, inflections taken off
        int order;         // 0 for the part of speech's commonest sense
    };
    std::vector<Sense> Senses(std::string_view query);
    std::vector<RelatedWord> ReadRelated(std::string_view query, int narrowerLevels);

    WordNetDatabase m_database;
    WordForms m_forms; // irregular forms (ran, geese), read when first needed
    // The related words of the latest queries, each level apart: a clue's words are looked up
    // for its synonyms and its charades' pieces alike, and a batch of clues meets the same
    // words again and again.
    std::unordered_map<std::string, std::vector<RelatedWord>> m_related;
};

// A WordNet lemma as an answer: capitals, a space for each '_'.
std::string AnswerForm(std::string_view lemma);

// A definition as lines of text: "  2. (noun) the text", then each example quoted on a line of
// its own, indented to the text.
std::string DefinitionLines(const Definition& definition, std::size_t number);
