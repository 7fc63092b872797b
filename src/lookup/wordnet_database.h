#pragma once

// Reads WordNet 3.0's database as its documentation (wndb(5)) lays it out: for each part of
// speech an index file, one line a lemma in byte order, and a data file, one line a synset at the
// byte offset the index gives. Files are mapped into memory when first needed and searched in
// place, so that opening the database costs nothing and a look-up reads a few lines.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A data file that is missing, unreadable or damaged: the message names the file.
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr PartOfSpeech kPartsOfSpeech[] = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                  PartOfSpeech::Adjective, PartOfSpeech::Adverb};
std::string_view PartOfSpeechName(PartOfSpeech part); // "noun", "verb", "adjective", "adverb"

struct SynsetPointer {
    std::string symbol; // "@" hypernym, "~" hyponym, "&" similar, "+" derived, ...
    std::uint32_t offset = 0;
    PartOfSpeech part = PartOfSpeech::Noun;
};

struct Synset {
    PartOfSpeech part = PartOfSpeech::Noun;
    std::vector<std::string> words;   // as stored: lower case, '_' for a space, markers removed
    std::vector<std::string> written; // the same with their capitals (Haliatus_albicilla)
    int lexFile = 0;                  // the lexicographer file: 5 noun.animal, 20 noun.plant
    std::vector<SynsetPointer> pointers;
    std::string definition;
    std::vector<std::string> examples;

    // How the synset writes a lemma of it (lower case, '_' for a space) with its capitals; empty
    // when the lemma is none of its words.
    [[nodiscard]] std::string_view WrittenAs(std::string_view lemma) const {
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (words[k] == lemma) {
                return written[k];
            }
        }
        return {};
    }
};

class MappedFile;

class WordNetDatabase {
public:
    // Nothing is read until the first look-up.
    explicit WordNetDatabase(std::filesystem::path directory);
    ~WordNetDatabase();
    WordNetDatabase(const WordNetDatabase&) = delete;
    WordNetDatabase& operator=(const WordNetDatabase&) = delete;

    // The synset offsets of a lemma (lower case, '_' for spaces), most frequent sense first.
    // Throws LookupError when a file is missing or damaged.
    std::vector<std::uint32_t> Senses(PartOfSpeech part, std::string_view lemma);
    Synset ReadSynset(PartOfSpeech part, std::uint32_t offset);

private:
    const MappedFile& File(std::string_view kind, PartOfSpeech part);

    std::filesystem::path m_directory;
    std::unique_ptr<MappedFile> m_files[2][4]; // index and data, by part of speech
};
