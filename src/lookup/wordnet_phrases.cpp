/*
 * Collects WordNet's multi-word and hyphenated lemmas as phrases for the dictionary, leaving out
 * taxonomic names. ReadWordNetPhrases reads every index file through ParseIndexLine, gathering
 * genus names from genus_ lemmas, single lower-case words as upper-case headwords, and lemmas
 * holding '_' or '-' as candidates. Once all indexes are read, it drops candidates that
 * IsTaxonomicName or the binomial check marks; the binomial check reads noun synsets to see how a
 * lemma is capitalised. Each remaining phrase is kept, after FoldPhrase, with its highest tagged
 * count. DictionaryPhraseBlock ranks these beside the list's abbreviations and encodes them.
 */
#include "lookup/wordnet_phrases.h"

#include "base/whole_file.h"
#include "dictionary/entry_ranks.h"
#include "dictionary/phrase_block.h"
#include "lookup/wordnet_database.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The fields of an index line: lemma, part of speech, synset count, pointer count, the pointers'
// symbols, sense count, tagged sense count, the synsets' offsets.
struct IndexLine {
    std::string lemma;
    // The tagged sense count, the one number kept per phrase.
    std::size_t tagged = 0;
    bool noun = false; // read from index.noun
};

// False for the licence at the head of the file; throws LookupError for a line whose fields
// are not all there (a pointer count larger than the line).
bool ParseIndexLine(const std::string& line, IndexLine& parsed, const std::filesystem::path& path) {
    // Licence lines begin with a space; empty lines are skipped too.
    if (line.empty() || line.front() == ' ') {
        return false;
    }
    std::istringstream fields(line);
    std::string part;
    std::size_t synsets = 0;
    std::size_t pointers = 0;
    std::string symbol;
    // Extraction fails when the lemma, part or either count is missing or a count is not a number.
    bool whole = static_cast<bool>(fields >> parsed.lemma >> part >> synsets >> pointers);
    for (std::size_t i = 0; whole && i < pointers; ++i) {
        whole = static_cast<bool>(fields >> symbol);
    }
    std::size_t senses = 0;
    // A line cut short anywhere before the tagged count throws. parsed is reused across lines, so
    // each successful call overwrites lemma and tagged but keeps noun.
    if (!whole || !(fields >> senses >> parsed.tagged)) {
        throw LookupError(path.string() + " is damaged");
    }
    return true;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    // Needs at least two letters before the ending, so "sales" does not count as a taxon ending in
    // "ales", while "rosales" does.
    return word.size() >= ending.size() + 2 && word.ends_with(ending);
}

// Whether a word is a Latin name of a taxonomic rank above the genus (Accipitridae, Rosaceae,
// Falconiformes): by the endings the codes of nomenclature give them.
bool IsHigherTaxon(std::string_view word) {
    constexpr std::array kEndings = {"idae",    "inae",    "aceae", "oideae", "ales",
                                     "iformes", "oidea",   "phyta", "opsida", "mycetes",
                                     "mycota",  "phyceae", "ineae", "ida",    "acea"};
    return std::ranges::any_of(kEndings, [word](const char* e) { return EndsWith(word, e); });
}

} // namespace

bool IsTaxonomicName(std::string_view lemma, const Genera& genera) {
    // genus_falco matches by rank; family_accipitridae matches by its "idae" ending. A lemma whose
    // first word is a known genus, such as one starting falco_, matches as well. genera holds
    // whatever follows "genus_", so a multi-word genus can match rest but never first.
    const std::size_t gap = lemma.find('_');
    const std::string_view first = lemma.substr(0, gap);
    const std::string_view rest = gap == std::string_view::npos ? "" : lemma.substr(gap + 1);
    constexpr std::array kRanks = {"genus",     "subgenus", "family", "subfamily", "superfamily",
                                   "order",     "suborder", "class",  "subclass",  "phylum",
                                   "subphylum", "division", "tribe",  "superorder"};
    if (std::ranges::find(kRanks, first) != kRanks.end() && !rest.empty() &&
        (first == "genus" || first == "subgenus" || genera.contains(rest) || IsHigherTaxon(rest))) {
        return true;
    }
    return genera.contains(first);
}

bool IsLatinBinomial(std::string_view written, int lexFile,
                     const std::function<bool(std::string_view)>& isWord) {
    constexpr int kAnimals = 5;
    constexpr int kPlants = 20;
    // Only the animal and plant lexicographer files are considered, and any apostrophe rules a
    // name out.
    if ((lexFile != kAnimals && lexFile != kPlants) || written.find('\'') != std::string::npos) {
        return false;
    }
    std::vector<std::string> words;
    // Splits on every '_' and keeps empty pieces. The loop ends when start passes size, after end
    // reaches the end of the text. "E._coli" gives "e." and "coli".
    for (std::size_t start = 0; start <= written.size();) {
        const std::size_t end = std::min(written.find('_', start), written.size());
        std::string word(written.substr(start, end - start));
        std::ranges::transform(word, word.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        words.push_back(std::move(word));
        start = end + 1;
    }
    if (words.size() < 2 || words.front().empty()) {
        return false;
    }
    // An abbreviated genus, a letter and a dot, is accepted with no further checks.
    if (words.front().size() == 2 && words.front()[1] == '.') {
        return true; // E._coli
    }
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (!capital(written.front())) {
        return false;
    }
    // A capital after any underscore marks an English proper name rather than a binomial.
    for (std::size_t at = written.find('_'); at != std::string_view::npos;
         at = written.find('_', at + 1)) {
        if (at + 1 < written.size() && capital(written[at + 1])) {
            return false; // a name of its own: Rocky_Mountain_bee_plant is English
        }
    }
    const std::string& last = words.back();
    if (isWord(last)) {
        return false;
    }
    // A genus that is an English word too (Emu, Pastor) needs an epithet that looks Latin.
    constexpr std::array kEpithetEndings = {"us", "um", "is", "ae", "ii", "i"};
    // The first test passes when the genus is not an English word. Otherwise the epithet must look
    // Latin: with pastor as a headword, Pastor_roseus still passes through its "us" ending.
    return !isWord(words.front()) ||
           std::ranges::any_of(kEpithetEndings, [&](const char* e) { return EndsWith(last, e); });
}

WordNetPhrases ReadWordNetPhrases(const std::filesystem::path& directory) {
    WordNetPhrases found;
    std::vector<IndexLine> lemmas;
    Genera genera;
    bool anyIndex = false;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        const std::filesystem::path path = directory / (std::string("index.") + part);
        std::string text;
        // A missing file is skipped; one that exists, including a dangling symlink as
        // symlink_status sees it, but cannot be read throws.
        if (const std::string error = ReadWholeFile(path, text); !error.empty()) {
            std::error_code ignored;
            if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
                continue; // a part of speech the database leaves out
            }
            throw LookupError("cannot read " + path.string() + ": " + error);
        }
        anyIndex = true;
        IndexLine parsed;
        // noun is set once per file and survives ParseIndexLine, which fills the other fields.
        parsed.noun = std::string_view(part) == "noun";
        std::istringstream index(std::move(text));
        for (std::string line; std::getline(index, line);) {
            if (!ParseIndexLine(line, parsed, path)) {
                continue;
            }
            if (parsed.lemma.starts_with("genus_")) {
                // Strips the six letters of "genus_", so genus_falco records falco.
                genera.insert(parsed.lemma.substr(6));
            }
            // Lemmas holding '_' or '-' become candidates, and all-lower-case single words become
            // upper-case headwords. Lemmas with digits, apostrophes or other characters are
            // neither.
            if (parsed.lemma.find_first_of("_-") != std::string::npos) {
                lemmas.push_back(parsed);
            } else if (std::ranges::all_of(parsed.lemma,
                                           [](char c) { return c >= 'a' && c <= 'z'; })) {
                std::string headword = parsed.lemma;
                std::ranges::transform(headword, headword.begin(),
                                       [](char c) { return static_cast<char>(c - 'a' + 'A'); });
                found.headwords.insert(std::move(headword));
            }
        }
    }
    if (!anyIndex) {
        throw LookupError("no WordNet index in " + directory.string());
    }
    // The binomials WordNet names no genus for, told by how its data file writes them, when it is
    // there: only a phrase whose last word is no English word may be one.
    std::optional<WordNetDatabase> database;
    // Without data.noun no database is made, and the binomial check always gives false.
    if (std::filesystem::exists(directory / "data.noun")) {
        database.emplace(directory);
    }
    const auto isWord = [&found](std::string_view word) {
        std::string headword(word);
        std::ranges::transform(headword, headword.begin(), [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        });
        return found.headwords.contains(headword);
    };
    const auto binomial = [&](const IndexLine& lemma) {
        const std::size_t gap = lemma.lemma.rfind('_');
        // Only nouns whose last word is not an English headword reach the data file, which keeps
        // synset reads few. A LookupError from Senses or ReadSynset passes up to the caller.
        if (!database || !lemma.noun || gap == std::string::npos ||
            isWord(std::string_view(lemma.lemma).substr(gap + 1))) {
            return false;
        }
        return std::ranges::any_of(
            database->Senses(PartOfSpeech::Noun, lemma.lemma), [&](std::uint32_t offset) {
                const Synset synset = database->ReadSynset(PartOfSpeech::Noun, offset);
                const std::string_view written = synset.WrittenAs(lemma.lemma);
                return !written.empty() && IsLatinBinomial(written, synset.lexFile, isWord);
            });
    };
    for (const IndexLine& lemma : lemmas) {
        // Runs after every index was read, so genera is complete for the taxonomic check.
        if (IsTaxonomicName(lemma.lemma, genera) || binomial(lemma)) {
            continue;
        }
        if (const std::optional<std::string> phrase = FoldPhrase(lemma.lemma)) {
            // Different lemmas can fold to one phrase, and the phrase keeps the largest tagged
            // count among them.
            std::size_t& tagged = found.phrases[*phrase];
            tagged = std::max(tagged, lemma.tagged);
        }
    }
    return found;
}

Outcome<std::string> DictionaryPhraseBlock(RankedWordList& list,
                                           const std::filesystem::path& directory) {
    // The abbreviations are included whether or not a directory is given.
    Phrases entries = RankedAbbreviations(list);
    WordNetPhrases found; // the phrases' text, which the entries view until they are encoded
    if (!directory.empty()) {
        try {
            found = ReadWordNetPhrases(directory);
        } catch (const LookupError& failure) {
            // Any LookupError, from a missing index to a damaged data file, becomes a kCannotRead
            // problem naming the directory.
            return Problem{Problem::Kind::kCannotRead, directory.string(), failure.what()};
        }
        const Phrases phrases = RankedPhrases(list, found.phrases, found.headwords);
        entries.insert(entries.end(), phrases.begin(), phrases.end());
    }
    // Only with no directory and no abbreviations is the block an empty string; otherwise the
    // entries are encoded, even when there are none.
    return entries.empty() && directory.empty() ? std::string() : EncodePhrases(entries);
}
