/*
 * Builds the second reverse dictionary's index from a dictd copy of GCIDE. BuildGcideIndex reads
 * each line of gcide.index (headword, then base-64 offset and length), cuts that article out of
 * the fully inflated gcide.dict.dz text and reduces it to its definition words with
 * GcideDefinitionText. Headwords that give the same lemma share one entry, their definitions
 * joined line by line. The entries are written through a FileReplacement of the output path, which
 * GcideIndexPath places in the user's cache directory.
 */
#include "lookup/gcide_index.h"

#include "base/replace_file.h"
#include "lookup/clue_index.h"
#include "lookup/wordnet_database.h"
#include "lookup/zlib_at_first_use.h"

#include <cstdlib>
#include <fstream>

namespace {

// A dictd index number: base 64, most significant digit first.
bool DecodeNumber(std::string_view digits, std::size_t& value) {
    // A digit's value is its place in this string: 'A' is 0 and '/' is 63, so "BA" decodes to 1 *
    // 64 + 0 = 64.
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    value = 0;
    // At most eight digits keeps the value below 64^8 = 2^48, so value * 64 cannot overflow.
    if (digits.empty() || digits.size() > 8) {
        return false;
    }
    for (const char c : digits) {
        const std::size_t digit = kDigits.find(c);
        if (digit == std::string_view::npos) {
            return false;
        }
        value = value * 64 + digit;
    }
    return true;
}

// The whole text of a dictzip (gzip) file.
std::string Inflate(const std::filesystem::path& path) {
    const ZlibFunctions& zlib = Zlib();
    gzFile file = zlib.gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw LookupError("cannot read " + path.string());
    }
    std::string text;
    std::string buffer(1 << 16, '\0');
    int got = 0;
    // Reads 64 KiB at a time; gzread gives 0 at the end and a negative count on an error, and
    // either ends the loop.
    while ((got = zlib.gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // The failure is taken before closing, since the file is closed on both paths.
    const bool failed = got < 0;
    zlib.gzclose(file);
    if (failed) {
        throw LookupError(path.string() + " is damaged");
    }
    return text;
}

// A headword as a lemma of the index: lower case, '_' between words; none for one with
// anything but letters, spaces, hyphens and apostrophes (00-database-info, "A 1").
std::optional<std::string> LemmaOfHeadword(std::string_view headword) {
    std::string lemma;
    // "Hoar frost" gives "hoar_frost"; a digit anywhere, as in "00-database-info", rejects the
    // whole headword.
    for (const char c : headword) {
        if (c >= 'A' && c <= 'Z') {
            lemma += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || c == '-' || c == '\'') {
            lemma += c;
        } else if (c == ' ') {
            lemma += '_';
        } else {
            return std::nullopt;
        }
    }
    if (lemma.empty()) {
        return std::nullopt;
    }
    return lemma;
}

} // namespace

std::filesystem::path GcideIndexPath() {
    // XDG_CACHE_HOME counts only when it is an absolute path; with neither variable usable the
    // path is empty.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        return std::filesystem::path(cache) / "letterloom" / "gcide-clues.sqlite";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".cache" / "letterloom" / "gcide-clues.sqlite";
    }
    return {};
}

std::string GcideDefinitionText(std::string_view article) {
    std::string text;
    int brackets = 0;
    bool pronunciation = false;
    bool firstLine = true;
    std::size_t lineStart = 0;
    // Runs one step past the end with a made-up newline, so every line, the last too, ends in a
    // space.
    for (std::size_t at = 0; at <= article.size(); ++at) {
        const char c = at < article.size() ? article[at] : '\n';
        if (c == '\n') {
            firstLine = false;
            lineStart = at + 1;
            text += ' ';
            continue;
        }
        // A quotation stands indented past the definitions' margin, its author after "--".
        if (at == lineStart && article.substr(at).starts_with("         ")) {
            // Jumps to just before the line's newline (or to size - 1), so the loop's ++at lands
            // on it and it still adds its space.
            at = std::min(article.find('\n', at), article.size()) - 1;
            continue;
        }
        // A "--" drops the rest of its line, the quotation's author.
        if (c == '-' && at + 1 < article.size() && article[at + 1] == '-') {
            at = std::min(article.find('\n', at), article.size()) - 1;
            continue;
        }
        // Bracketed text is dropped; nesting is counted and a stray ']' never takes the count
        // below 0.
        if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            brackets = std::max(0, brackets - 1);
        } else if (c == '\\' && brackets == 0) {
            pronunciation = !pronunciation;
            // The headword line, up to the part of speech after the pronunciation, says nothing.
            if (!pronunciation && firstLine) {
                text.clear();
            }
        } else if (brackets == 0 && !pronunciation && c != '{' && c != '}') {
            text += c;
        }
    }
    // What stood between the pronunciation and the part of speech.
    text.erase(0, std::min(text.find_first_not_of(" ,"), text.size()));
    return text;
}

void BuildGcideIndex(const std::filesystem::path& directory, const std::filesystem::path& output) {
    std::error_code ignored;
    if (output.has_parent_path()) {
        // A failure here is left for FileReplacement to report below.
        std::filesystem::create_directories(output.parent_path(), ignored);
    }
    FileReplacement replacement(output);
    if (!replacement.Error().empty()) {
        throw LookupError("cannot write clue index " + output.string() + ": " +
                          replacement.Error());
    }
    const std::filesystem::path indexPath = directory / "gcide.index";
    std::ifstream index(indexPath, std::ios::binary);
    if (!index) {
        throw LookupError("cannot read " + indexPath.string() +
                          " (is the dict-gcide package installed?)");
    }
    const std::string text = Inflate(directory / "gcide.dict.dz");
    ClueIndexEntries entries;
    for (std::string line; std::getline(index, line);) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first == std::string::npos ? 0 : first + 1);
        std::size_t offset = 0;
        std::size_t length = 0;
        if (first == std::string::npos || second == std::string::npos ||
            !DecodeNumber(std::string_view(line).substr(first + 1, second - first - 1), offset) ||
            !DecodeNumber(std::string_view(line).substr(second + 1), length) ||
            offset > text.size() || length > text.size() - offset) {
            throw LookupError(indexPath.string() + " is damaged");
        }
        // A headword that LemmaOfHeadword rejects is skipped; it does not make the index damaged.
        if (const std::optional<std::string> lemma = LemmaOfHeadword(line.substr(0, first))) {
            std::string& definitions = entries[*lemma].definitions;
            definitions += GcideDefinitionText(std::string_view(text).substr(offset, length));
            definitions += '\n';
        }
    }
    // getline stops at the end of the file too, so only bad() marks a read that failed.
    if (index.bad()) {
        throw LookupError("cannot read " + indexPath.string());
    }
    ClueIndex::Write(
        entries, [](const std::string&) { return false; }, replacement, output,
        /*keepDefinitions=*/true);
}
