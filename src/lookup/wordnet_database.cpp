/*
 * Looks up lemmas and synsets in WordNet's index and data files, reading them in place. MappedFile
 * opens one file, refuses anything that is not a regular file, and holds its bytes through
 * MappedBytes. WordNetDatabase::File creates one per kind and part of speech on first use and
 * keeps it as long as the database. Senses binary-searches an index file for a lemma and returns
 * its synset offsets, which ReadSynset reads as byte offsets into the data file of the same part.
 * Both call CheckWhole after parsing, so a file shortened during the read throws LookupError
 * rather than returning what was read.
 */
#include "lookup/wordnet_database.h"

#include "base/mapped_bytes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class MappedFile {
public:
    // Throws LookupError when the file cannot be opened or is not regular. Once the file is open,
    // the descriptor is closed on every path.
    explicit MappedFile(const std::filesystem::path& path) : m_path(path) {
        // Non-blocking, so that a FIFO by the file's name cannot hang the look-up.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) {
            throw LookupError("cannot read " + path.string() + ": " + std::strerror(errno));
        }
        struct stat status {};
        // S_ISREG rejects directories, FIFOs and devices, whose fstat size says nothing of their
        // contents.
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(descriptor);
            throw LookupError("cannot read " + path.string() + ": not a regular file");
        }
        const auto size = static_cast<std::size_t>(status.st_size);
        m_bytes = MappedBytes::Map(descriptor, size);
        ::close(descriptor);
        // The mapping check applies only to non-empty files, so an empty file is never an error
        // here.
        if (size != 0 && !m_bytes.Mapped()) {
            throw LookupError("cannot read " + path.string());
        }
    }

    [[nodiscard]] std::string_view Text() const { return m_bytes.Bytes(); }
    // Throws LookupError when the file was cut short while it was read.
    void CheckWhole() const {
        if (m_bytes.Shrunk()) {
            throw LookupError(m_path.string() + " is damaged: it was cut short while it was read");
        }
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    MappedBytes m_bytes;
};

namespace {

// Indexed by PartOfSpeech's value, so this must follow the enum's order, giving names such as
// index.noun and data.adj.
constexpr std::string_view kSuffixes[] = {"noun", "verb", "adj", "adv"};

std::size_t Index(PartOfSpeech part) {
    return static_cast<std::size_t>(part);
}

// WordNet's "s" marks a satellite adjective and is read as Adjective. Any other unknown letter
// gives nullopt, which ReadSynset treats as damage.
std::optional<PartOfSpeech> PartFromLetter(std::string_view letter) {
    if (letter == "n") {
        return PartOfSpeech::Noun;
    }
    if (letter == "v") {
        return PartOfSpeech::Verb;
    }
    if (letter == "a" || letter == "s") {
        return PartOfSpeech::Adjective;
    }
    if (letter == "r") {
        return PartOfSpeech::Adverb;
    }
    return std::nullopt;
}

// Splits off the next field of a line, separated by single spaces.
std::string_view NextField(std::string_view& line) {
    // On the last field, find gives npos, so substr takes the rest and the whole line is consumed.
    // An empty line gives an empty field.
    const std::size_t space = line.find(' ');
    const std::string_view field = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return field;
}

// The next field where the line must still have one: a count that runs past the line's fields
// belongs to a damaged file.
std::string_view Field(std::string_view& line, const MappedFile& file) {
    // Only an empty remainder counts as missing; an empty field inside the line is returned as it
    // is.
    if (line.empty()) {
        throw LookupError(file.Path().string() + " is damaged");
    }
    return NextField(line);
}

template <typename Number>
Number ParseNumber(std::string_view field, int base, const MappedFile& file) {
    Number value{};
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (error != std::errc() || end != field.data() + field.size()) {
        throw LookupError(file.Path().string() + " is damaged");
    }
    return value;
}

// The line that starts at offset.
std::string_view LineAt(std::string_view text, std::size_t offset) {
    // An offset at or past the end gives an empty line, which ReadSynset reports as damage.
    if (offset >= text.size()) {
        return {};
    }
    const std::size_t end = text.find('\n', offset);
    return text.substr(offset, (end == std::string_view::npos ? text.size() : end) - offset);
}

// The gloss: the definition, then the examples in double quotes, separated by "; ".
void ParseGloss(std::string_view gloss, Synset& synset) {
    // Trailing spaces are trimmed first so the last piece carries none.
    while (!gloss.empty() && gloss.back() == ' ') {
        gloss.remove_suffix(1);
    }
    std::string definition;
    // After a closing quote the separator is searched from the quote, so a "; " inside an example
    // does not split it. A quote with no closing quote adds nothing and is skipped up to the next
    // separator. For: a bird; "it flew"; a fish, the definition is "a bird; a fish" and there is
    // one example.
    while (!gloss.empty()) {
        std::size_t end = gloss.find("; ");
        if (gloss.front() == '"') {
            const std::size_t close = gloss.find('"', 1);
            if (close != std::string_view::npos) {
                synset.examples.emplace_back(gloss.substr(1, close - 1));
                end = gloss.find("; ", close);
            }
        } else {
            definition += definition.empty() ? "" : "; ";
            definition += gloss.substr(0, end);
        }
        gloss.remove_prefix(end == std::string_view::npos ? gloss.size() : end + 2);
    }
    synset.definition = definition;
}

} // namespace

// Indexed by the enum's value, like kSuffixes.
std::string_view PartOfSpeechName(PartOfSpeech part) {
    constexpr std::string_view kNames[] = {"noun", "verb", "adjective", "adverb"};
    return kNames[Index(part)];
}

WordNetDatabase::WordNetDatabase(std::filesystem::path directory)
    : m_directory(std::move(directory)) {
}

WordNetDatabase::~WordNetDatabase() = default;

// Slot 0 holds index files and slot 1 data files; any kind other than "index" is read as data. If
// MappedFile's constructor throws, the slot stays empty and the next call tries again.
const MappedFile& WordNetDatabase::File(std::string_view kind, PartOfSpeech part) {
    std::unique_ptr<MappedFile>& file = m_files[kind == "index" ? 0 : 1][Index(part)];
    if (file == nullptr) {
        file = std::make_unique<MappedFile>(
            m_directory / (std::string(kind) + "." + std::string(kSuffixes[Index(part)])));
    }
    return *file;
}

std::vector<std::uint32_t> WordNetDatabase::Senses(PartOfSpeech part, std::string_view lemma) {
    // The file is fetched before the lemma check, so a missing index throws even for an empty
    // lemma.
    const MappedFile& file = File("index", part);
    // No lemma is empty or holds a space: such a key would meet the licence lines at the top.
    if (lemma.empty() || lemma.find(' ') != std::string_view::npos) {
        return {};
    }
    const std::string_view text = file.Text();
    // Binary search over byte positions: the line that holds a position starts after the
    // newline before it. The licence lines at the top begin with spaces and sort first.
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // Walks back from middle to the start of its line. When rfind finds no newline it gives
        // npos, and npos + 1 wraps to 0, the start of the text.
        const std::size_t start = middle == 0 ? 0 : text.rfind('\n', middle - 1) + 1;
        const std::string_view line = LineAt(text, start);
        const std::string_view key = line.substr(0, line.find(' '));
        if (key == lemma) {
            std::string_view rest = line;
            NextField(rest); // lemma
            NextField(rest); // part of speech
            // An index line holds the lemma, the part, the synset count, the pointer count, that
            // many pointer symbols, the sense count, the tagged count, then one offset per synset.
            // The symbols and offsets are read through Field, so a count that runs past the line
            // throws.
            const auto senses = ParseNumber<std::size_t>(NextField(rest), 10, file);
            const auto pointerKinds = ParseNumber<std::size_t>(NextField(rest), 10, file);
            for (std::size_t k = 0; k < pointerKinds; ++k) {
                Field(rest, file);
            }
            NextField(rest); // sense count again
            NextField(rest); // tagged senses
            std::vector<std::uint32_t> offsets;
            for (std::size_t k = 0; k < senses; ++k) {
                offsets.push_back(ParseNumber<std::uint32_t>(Field(rest, file), 10, file));
            }
            // The file is checked only after the line has been parsed, so bytes lost mid-read are
            // reported instead of returned.
            file.CheckWhole();
            return offsets;
        }
        if (key < lemma) {
            // low moves past this line's newline and high moves to its start. low and high always
            // sit at line starts, so each step drops at least the line holding middle and the loop
            // ends.
            low = start + line.size() + 1;
        } else {
            high = start;
        }
    }
    file.CheckWhole();
    return {};
}

Synset WordNetDatabase::ReadSynset(PartOfSpeech part, std::uint32_t offset) {
    const MappedFile& file = File("data", part);
    // offset comes from Senses for the same part. An offset that lands mid-line reads from there,
    // and the field parsing that follows throws.
    std::string_view line = LineAt(file.Text(), offset);
    if (line.empty()) {
        throw LookupError(file.Path().string() + " is damaged");
    }
    Synset synset;
    synset.part = part;
    NextField(line); // offset
    synset.lexFile = ParseNumber<int>(NextField(line), 10, file);
    NextField(line); // synset type
    // The word count is hexadecimal in data files, so "0a" means ten words.
    const auto words = ParseNumber<std::size_t>(NextField(line), 16, file);
    for (std::size_t k = 0; k < words; ++k) {
        std::string_view word = Field(line, file);
        // Adjectives may carry a syntactic marker: (a), (p) or (ip).
        if (const std::size_t open = word.find('('); open != std::string_view::npos) {
            word = word.substr(0, open);
        }
        std::string lower(word);
        // Only ASCII capitals are lowered; words and written stay aligned by index, which
        // WrittenAs relies on.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        synset.words.push_back(std::move(lower));
        synset.written.emplace_back(word);
        NextField(line); // lexical id
    }
    // The pointer count is decimal, unlike the word count.
    const auto pointers = ParseNumber<std::size_t>(NextField(line), 10, file);
    for (std::size_t k = 0; k < pointers; ++k) {
        SynsetPointer pointer;
        pointer.symbol = Field(line, file);
        pointer.offset = ParseNumber<std::uint32_t>(NextField(line), 10, file);
        const std::optional<PartOfSpeech> target = PartFromLetter(NextField(line));
        if (!target) {
            throw LookupError(file.Path().string() + " is damaged");
        }
        pointer.part = *target;
        NextField(line); // source and target words
        synset.pointers.push_back(std::move(pointer));
    }
    // The gloss follows "| ". A line without it leaves definition and examples empty.
    if (const std::size_t bar = line.find("| "); bar != std::string_view::npos) {
        ParseGloss(line.substr(bar + 2), synset);
    }
    file.CheckWhole();
    return synset;
}
