#include "lookup/clue_index.h"

#include "base/replace_file.h"
#include "lookup/wordnet_phrases.h"
#include "lookup/zlib_at_first_use.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// A definition's text as the texts table keeps it: its length in four bytes, most significant
// first, then the text deflated (zlib); a third of its size.
std::string Packed(std::string_view text) {
    const ZlibFunctions& zlib = Zlib();
    uLongf size = zlib.compressBound(static_cast<uLong>(text.size()));
    std::string packed(4 + size, '\0');
    const auto length = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) {
        packed[static_cast<std::size_t>(i)] = static_cast<char>((length >> (24 - 8 * i)) & 0xFF);
    }
    zlib.compress2(reinterpret_cast<Bytef*>(packed.data() + 4), &size,
                   reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                   Z_BEST_COMPRESSION);
    packed.resize(4 + size);
    return packed;
}

// The text again; none when the bytes are damaged.
std::optional<std::string> Unpacked(std::string_view packed) {
    constexpr std::uint32_t kLongest = 1U << 26;
    if (packed.size() < 4) {
        return packed.empty() ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        length = (length << 8) | static_cast<unsigned char>(packed[static_cast<std::size_t>(i)]);
    }
    if (length > kLongest) {
        return std::nullopt;
    }
    std::string text(length, '\0');
    uLongf size = length;
    if (Zlib().uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                          reinterpret_cast<const Bytef*>(packed.data() + 4),
                          static_cast<uLong>(packed.size() - 4)) != Z_OK ||
        size != length) {
        return std::nullopt;
    }
    return text;
}

// What a failed read means: the file locked by a writer, cut short, or damaged.
[[noreturn]] void ThrowReadError(sqlite3* database, const std::filesystem::path& path, int step) {
    const int code = step & 0xFF;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        throw LookupError(path.string() + " is locked by another program");
    }
    if (code == SQLITE_NOTADB) {
        throw LookupError(path.string() + " is no clue index");
    }
    throw LookupError(path.string() + " is damaged (" + sqlite3_errmsg(database) + ")");
}

// Prepares sql into statement, or throws as a failed read does.
void Prepare(sqlite3* database, std::string_view sql, const std::filesystem::path& path,
             sqlite3_stmt*& statement) {
    if (const int prepared = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()),
                                                &statement, nullptr);
        prepared != SQLITE_OK) {
        ThrowReadError(database, path, prepared);
    }
}

// A prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* database, const char* sql, const std::filesystem::path& path) {
        Prepare(database, sql, path, m_statement);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] sqlite3_stmt* Get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace

// A kept statement for one use, put back reset and unbound when it goes; where the kept one is
// in use already (a look-up made while a search hands out its hits), one of this use's own.
class ClueIndex::Prepared {
public:
    Prepared(ClueIndex& index, std::string_view sql) {
        auto kept = index.m_statements.find(sql);
        if (kept == index.m_statements.end()) {
            sqlite3_stmt* statement = nullptr;
            Prepare(index.m_database, sql, index.m_path, statement);
            kept = index.m_statements.emplace(std::string(sql), KeptStatement{statement}).first;
        } else if (kept->second.inUse) {
            Prepare(index.m_database, sql, index.m_path, m_own);
            m_statement = m_own;
            return;
        }
        m_kept = &kept->second;
        m_kept->inUse = true;
        m_statement = m_kept->statement;
    }
    ~Prepared() {
        if (m_kept != nullptr) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
            m_kept->inUse = false;
        }
        sqlite3_finalize(m_own);
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    [[nodiscard]] sqlite3_stmt* Get() const { return m_statement; }

private:
    KeptStatement* m_kept = nullptr;
    sqlite3_stmt* m_own = nullptr; // prepared for this use alone
    sqlite3_stmt* m_statement = nullptr;
};

namespace {

// The index being written: its name, for messages, and its temporary file.
struct IndexFile {
    const std::filesystem::path& name;
    const FileReplacement& file;
};

// Why writing failed: SQLite's word for it and the system's, asked of the file itself when a
// short write left SQLite none (a size limit, a full disk).
[[noreturn]] void ThrowWriteError(sqlite3* database, const IndexFile& index) {
    std::string reason = sqlite3_errmsg(database);
    const int error = sqlite3_system_errno(database);
    const std::string system = error != 0 ? std::strerror(error) : index.file.WriteFailure();
    if (!system.empty()) {
        reason += " (" + system + ")";
    }
    throw LookupError("cannot write clue index " + index.name.string() + ": " + reason);
}

void Execute(sqlite3* database, const char* sql, const IndexFile& index) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowWriteError(database, index);
    }
}

// Runs a written statement once and readies it for the next row.
void Step(sqlite3_stmt* statement, sqlite3* database, const IndexFile& index) {
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (step != SQLITE_DONE) {
        ThrowWriteError(database, index);
    }
}

void BindText(sqlite3_stmt* statement, int column, std::string_view text) {
    sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

std::string Spaced(std::string_view lemma) {
    std::string text(lemma);
    for (char& c : text) {
        c = c == '_' ? ' ' : c;
    }
    return text;
}

// A Latin name as the taxa table keeps it: its words joined by '_', stops and apostrophes
// dropped, so that an answer's spelling finds it (a._testudineus, ibero-mesornis: a_testudineus,
// ibero_mesornis).
std::string TaxonKey(std::string_view lemma) {
    std::string key;
    for (const char c : lemma) {
        if (c == '-' || c == ' ') {
            key += '_';
        } else if (c != '.' && c != '\'') {
            key += c;
        }
    }
    return key;
}

// A row's id tells its lemma's letter count and then its first letter, so that a search for
// answers of some lengths, or of one length and a first letter known, passes over the rest in
// the index itself. The ordinal runs through the whole index.
constexpr int kOrdinalBits = 20;
constexpr sqlite3_int64 kOrdinalMask = (sqlite3_int64{1} << kOrdinalBits) - 1;
// A row's length in the lengths table when it is that long or longer: read from the full-text
// table instead.
constexpr unsigned char kLongRow = 0xFF;
constexpr int kFirstLetterBits = 5;
// The layout's version, kept in the file's user_version; the two before it are still read.
constexpr int kVersion = 5;
constexpr int kVersionWithoutFirstLetter = 4;
constexpr int kVersionWithoutLemmaTable = 3;
// Longer lemmas share the last count.
constexpr std::size_t kMaxLetters = 255;

// first: 1 to 26 for A to Z, 0 for none.
sqlite3_int64 RowId(std::size_t letters, sqlite3_int64 first, sqlite3_int64 ordinal,
                    bool firstLetters = true) {
    const int firstBits = firstLetters ? kFirstLetterBits : 0;
    return (static_cast<sqlite3_int64>(letters) << (kOrdinalBits + firstBits)) |
           (first << kOrdinalBits) | ordinal;
}

// The place of a lemma's first letter, either case, as RowId takes it.
sqlite3_int64 FirstLetterOf(std::string_view lemma) {
    for (const char c : lemma) {
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + 1;
        }
        if (c >= 'A' && c <= 'Z') {
            return c - 'A' + 1;
        }
    }
    return 0;
}

std::size_t LetterCount(std::string_view lemma) {
    return static_cast<std::size_t>(std::ranges::count_if(
        lemma, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }));
}

} // namespace

std::vector<std::string> PhraseWords(std::string_view lemma) {
    std::vector<std::string> words(1);
    for (const char c : lemma) {
        if (c == '_' || c == '-' || c == ' ') {
            if (!words.back().empty()) {
                words.emplace_back();
            }
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            words.back() += static_cast<char>(c >= 'a' ? c : c - 'A' + 'a');
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

namespace {

// Every synset of WordNet's data files, by part of speech and offset.
template <typename OnSynset>
void ForEachSynset(const std::filesystem::path& wordnet, WordNetDatabase& database,
                   OnSynset&& onSynset) {
    constexpr std::pair<PartOfSpeech, const char*> kFiles[] = {
        {PartOfSpeech::Noun, "data.noun"},
        {PartOfSpeech::Verb, "data.verb"},
        {PartOfSpeech::Adjective, "data.adj"},
        {PartOfSpeech::Adverb, "data.adv"}};
    for (const auto& [part, name] : kFiles) {
        std::ifstream data(wordnet / name, std::ios::binary);
        if (!data) {
            throw LookupError("cannot read " + (wordnet / name).string());
        }
        std::string line;
        for (std::streamoff offset = 0; std::getline(data, line);
             offset += static_cast<std::streamoff>(line.size()) + 1) {
            if (!line.empty() && line.front() != ' ') {
                onSynset(database.ReadSynset(part, static_cast<std::uint32_t>(offset)));
            }
        }
        // A read that failed part way (a folder in the file's place) is no database read whole.
        if (data.bad()) {
            throw LookupError("cannot read " + (wordnet / name).string());
        }
    }
}

} // namespace

void ClueIndex::Build(const std::filesystem::path& wordnet, const std::filesystem::path& output) {
    // A target that cannot be written is told before the work, not after it.
    FileReplacement replacement(output);
    if (!replacement.Error().empty()) {
        throw LookupError("cannot write clue index " + output.string() + ": " +
                          replacement.Error());
    }
    WordNetDatabase database(wordnet);
    ClueIndexEntries entries;
    Genera genera;
    // The other names of a taxon's synset ({genus_haliaeetus, haliaeetus}) are Latin names too,
    // unless they name something else as well (Paris, the genus, and Paris, the city).
    std::set<std::string, std::less<>> taxonSynonyms;
    std::set<std::string, std::less<>> otherNames;
    std::set<std::string, std::less<>> binomials;
    const auto isWord = [&database](std::string_view word) {
        return std::ranges::any_of(kPartsOfSpeech, [&](PartOfSpeech part) {
            return !database.Senses(part, word).empty();
        });
    };
    ForEachSynset(wordnet, database, [&](const Synset& synset) {
        std::string gloss = synset.definition;
        for (const std::string& example : synset.examples) {
            gloss += "; " + example;
        }
        std::string broader;
        for (const SynsetPointer& pointer : synset.pointers) {
            if (pointer.symbol == "@" || pointer.symbol == "@i") {
                for (const std::string& word :
                     database.ReadSynset(pointer.part, pointer.offset).words) {
                    broader += ' ' + Spaced(word);
                }
            }
        }
        const bool taxon = std::ranges::any_of(
            synset.words, [](const std::string& word) { return IsTaxonomicName(word, {}); });
        for (std::size_t k = 0; k < synset.words.size(); ++k) {
            if (IsLatinBinomial(synset.written[k], synset.lexFile, isWord)) {
                binomials.insert(synset.words[k]);
            }
        }
        for (const std::string& word : synset.words) {
            if (word.starts_with("genus_")) {
                genera.insert(word.substr(6));
            }
            (taxon ? taxonSynonyms : otherNames).insert(word);
            ClueIndexEntry& entry = entries[word];
            entry.definitions += gloss + "\n";
            for (const std::string& other : synset.words) {
                if (other != word) {
                    entry.words += ' ' + Spaced(other);
                }
            }
            entry.words += broader;
        }
    });

    const auto isTaxon = [&](const std::string& lemma) {
        return (taxonSynonyms.contains(lemma) && !otherNames.contains(lemma)) ||
               binomials.contains(lemma) ||
               (lemma.find('_') != std::string::npos && IsTaxonomicName(lemma, genera));
    };
    Write(entries, isTaxon, replacement, output);
}

// The lengths table's one row: each row's length in tokens, as the full-text table's own table of
// them keeps it (a varint a column), a byte by the row's ordinal, kLongRow for that many or more.
void WriteRowLengths(sqlite3* database, const IndexFile& index) {
    std::string lengths;
    {
        const Statement rows(database, "SELECT id, sz FROM entries_docsize", index.name);
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(rows.Get())) == SQLITE_ROW) {
            const auto ordinal =
                static_cast<std::size_t>(sqlite3_column_int64(rows.Get(), 0) & kOrdinalMask);
            const auto* sizes =
                static_cast<const unsigned char*>(sqlite3_column_blob(rows.Get(), 1));
            const int bytes = sqlite3_column_bytes(rows.Get(), 1);
            long tokens = 0;
            long column = 0;
            for (int i = 0; sizes != nullptr && i < bytes; ++i) {
                column = (column << 7) | (sizes[i] & 0x7F);
                if ((sizes[i] & 0x80) == 0) {
                    tokens += column;
                    column = 0;
                }
            }
            if (lengths.size() <= ordinal) {
                lengths.resize(ordinal + 1, static_cast<char>(kLongRow));
            }
            lengths[ordinal] = static_cast<char>(std::min<long>(tokens, kLongRow));
        }
        if (step != SQLITE_DONE) {
            ThrowWriteError(database, index);
        }
    }
    const Statement insert(database, "INSERT INTO lengths VALUES (?)", index.name);
    sqlite3_bind_blob(insert.Get(), 1, lengths.data(), static_cast<int>(lengths.size()),
                      SQLITE_STATIC);
    Step(insert.Get(), database, index);
}

void ClueIndex::Write(const ClueIndexEntries& entries,
                      const std::function<bool(const std::string&)>& isTaxon,
                      FileReplacement& replacement, const std::filesystem::path& output,
                      bool keepDefinitions) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(replacement.TemporaryPath().c_str(), &raw, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        const std::string reason = raw != nullptr ? sqlite3_errmsg(raw) : "out of memory";
        sqlite3_close(raw);
        throw LookupError("cannot write clue index " + output.string() + ": " + reason);
    }
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> written(raw, sqlite3_close);
    const IndexFile index{output, replacement};
    // No journal: its name would be longer than the file's, and a failed write is thrown away
    // whole anyway.
    Execute(raw, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", index);
    Execute(raw, ("PRAGMA user_version=" + std::to_string(kVersion)).c_str(), index);
    Execute(raw,
            "BEGIN;"
            "CREATE VIRTUAL TABLE entries USING fts5(definitions, words, content='', "
            "tokenize='porter unicode61');"
            "CREATE TABLE lemmas(id INTEGER PRIMARY KEY, lemma TEXT);"
            "CREATE TABLE taxa(lemma TEXT PRIMARY KEY) WITHOUT ROWID;"
            "CREATE TABLE joined(letters TEXT, lemma TEXT, PRIMARY KEY (letters, lemma)) "
            "WITHOUT ROWID;"
            "CREATE TABLE parts(word TEXT, lemma TEXT, PRIMARY KEY (word, lemma)) WITHOUT ROWID;"
            "CREATE TABLE lengths(tokens BLOB);",
            index);
    if (keepDefinitions) {
        Execute(raw, "CREATE TABLE texts(lemma TEXT PRIMARY KEY, definitions TEXT);", index);
    }
    {
        const Statement insert(
            raw, "INSERT INTO entries(rowid, definitions, words) VALUES (?, ?, ?)", output);
        const Statement name(raw, "INSERT INTO lemmas VALUES (?, ?)", output);
        sqlite3_int64 ordinal = 0;
        const Statement taxon(raw, "INSERT OR IGNORE INTO taxa VALUES (?)", output);
        const Statement join(raw, "INSERT OR IGNORE INTO joined VALUES (?, ?)", output);
        const Statement part(raw, "INSERT OR IGNORE INTO parts VALUES (?, ?)", output);
        const std::optional<Statement> text =
            keepDefinitions ? std::optional<Statement>(std::in_place, raw,
                                                       "INSERT INTO texts VALUES (?, ?)", output)
                            : std::nullopt;
        for (const auto& [lemma, entry] : entries) {
            if (text) {
                const std::string packed = Packed(entry.definitions);
                BindText(text->Get(), 1, lemma);
                sqlite3_bind_blob(text->Get(), 2, packed.data(), static_cast<int>(packed.size()),
                                  SQLITE_TRANSIENT);
                Step(text->Get(), raw, index);
            }
            const sqlite3_int64 row =
                RowId(std::min(LetterCount(lemma), kMaxLetters), FirstLetterOf(lemma), ordinal++);
            sqlite3_stmt* statement = insert.Get();
            sqlite3_bind_int64(statement, 1, row);
            BindText(statement, 2, entry.definitions);
            BindText(statement, 3, entry.words);
            Step(statement, raw, index);
            sqlite3_bind_int64(name.Get(), 1, row);
            BindText(name.Get(), 2, lemma);
            Step(name.Get(), raw, index);
            if (lemma.find_first_of("_-") != std::string::npos) {
                std::string letters;
                for (const char c : lemma) {
                    if (c >= 'a' && c <= 'z') {
                        letters += c;
                    }
                }
                BindText(join.Get(), 1, letters);
                BindText(join.Get(), 2, lemma);
                Step(join.Get(), raw, index);
                for (const std::string& word : PhraseWords(lemma)) {
                    BindText(part.Get(), 1, word);
                    BindText(part.Get(), 2, lemma);
                    Step(part.Get(), raw, index);
                }
            }
            if (isTaxon(lemma)) {
                BindText(taxon.Get(), 1, TaxonKey(lemma));
                Step(taxon.Get(), raw, index);
            }
        }
    }
    WriteRowLengths(raw, index);
    Execute(raw, "INSERT INTO entries(entries) VALUES('optimize'); COMMIT; VACUUM;", index);
    if (sqlite3_close(written.get()) != SQLITE_OK) {
        ThrowWriteError(written.get(), index);
    }
    static_cast<void>(written.release());
    if (!replacement.Commit()) {
        throw LookupError("cannot write clue index " + output.string() + ": " +
                          replacement.Error());
    }
}

namespace {

// What keeps the file at path from being read as an index, or nothing when it is a file that can
// be opened.
std::string Unusable(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? path.string() + " is missing"
                               : "cannot read " + path.string() + ": " + std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return path.string() + " is a folder, not a clue index";
    }
    if (!S_ISREG(status.st_mode)) {
        return path.string() + " is not a regular file (a device or a pipe), not a clue index";
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return "cannot read " + path.string() + ": " + std::strerror(errno);
    }
    return {};
}

} // namespace

ClueIndex::ClueIndex(const std::filesystem::path& path, bool searchOnly) : m_path(path) {
    if (const std::string why = Unusable(path); !why.empty()) {
        throw LookupError(why);
    }
    if (sqlite3_open_v2(path.c_str(), &m_database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(m_database);
        sqlite3_close(m_database);
        m_database = nullptr;
        throw LookupError("cannot read " + path.string() + ": " + reason);
    }
    try {
        // Read, never mapped: a file cut short under a running search is an error to report,
        // not a signal that ends the program. A writer replaces the file whole, so a lock is
        // brief; one held longer is named.
        // Pages read once stay in a cache of their own for the clues that follow (8 MB at
        // most), so that a batch of clues reads each page of the index about once.
        if (const int set = sqlite3_exec(m_database, "PRAGMA mmap_size=0; PRAGMA cache_size=-8192",
                                         nullptr, nullptr, nullptr);
            set != SQLITE_OK) {
            ThrowReadError(m_database, path, set);
        }
        sqlite3_busy_timeout(m_database, 2000);
        if (m_rank->Register(m_database)) {
            m_rankFunction = PhraseHitsBm25::kFunction;
        }
        const auto first = [&](const char* sql) {
            const Statement statement(m_database, sql, m_path);
            const int step = sqlite3_step(statement.Get());
            if (step != SQLITE_ROW && step != SQLITE_DONE) {
                ThrowReadError(m_database, m_path, step);
            }
            return step == SQLITE_ROW ? sqlite3_column_int64(statement.Get(), 0) : 0;
        };
        // The file's own account of its size, and the small tables' roots: a table whose tree
        // cannot be entered is damage found here, whatever a clue asks of it. Deeper damage is
        // found where a search reads it, as SQLite checks each page it reads. (A whole check of
        // the trees on opening cost more than the rest of a clue's answer.)
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (error || static_cast<std::uintmax_t>(first("PRAGMA page_count") *
                                                 first("PRAGMA page_size")) != size) {
            throw LookupError(path.string() + " is damaged (cut short or grown)");
        }
        const sqlite3_int64 version = first("PRAGMA user_version");
        m_lemmaTable = version == kVersion || version == kVersionWithoutFirstLetter;
        m_firstLetters = version == kVersion;
        if (!searchOnly) {
            for (const char* table : {"SELECT 1 FROM taxa LIMIT 1", "SELECT 1 FROM joined LIMIT 1",
                                      "SELECT 1 FROM parts LIMIT 1"}) {
                first(table);
            }
        }
        // An index of an older layout would find nothing of the lengths asked for.
        if (version != kVersion && version != kVersionWithoutFirstLetter &&
            version != kVersionWithoutLemmaTable) {
            throw LookupError(path.string() +
                              " was written by another version: write it again with "
                              "letterloom-cli index");
        }
    } catch (...) {
        FinalizeStatements();
        sqlite3_close(m_database);
        throw;
    }
}

ClueIndex::~ClueIndex() {
    FinalizeStatements();
    sqlite3_close(m_database);
}

void ClueIndex::FinalizeStatements() {
    for (auto& [sql, kept] : m_statements) {
        sqlite3_finalize(kept.statement);
    }
    m_statements.clear();
}

ClueIndex::Reading::Reading(ClueIndex* index) {
    // A deferred transaction takes its lock at the first read, so a lock held by a writer is
    // waited for and named there, as it is without one.
    if (index != nullptr && sqlite3_get_autocommit(index->m_database) != 0 &&
        sqlite3_exec(index->m_database, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_index = index;
        m_database = index->m_database;
    }
}

ClueIndex::Reading::~Reading() {
    if (m_index != nullptr) {
        m_index->m_phraseRows.clear();
        m_index->m_phraseRuns.clear();
    }
    // A read that failed may have ended the transaction already, or left it to be rolled back.
    if (m_database != nullptr && sqlite3_get_autocommit(m_database) == 0 &&
        sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK &&
        sqlite3_get_autocommit(m_database) == 0) {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

namespace {

// The full-text query for the words (any of them, or every one), its phrases in the order it
// names them, and the word each phrase is of (its group).
std::string MatchQuery(const std::vector<std::string>& words, bool every,
                       std::vector<std::string>& phrases, std::vector<std::size_t>& groups) {
    std::string query;
    for (const std::string& word : words) {
        query += query.empty() ? "(\"" : every ? " AND (\"" : " OR (\"";
        phrases.emplace_back();
        groups.push_back(groups.empty() ? 0 : groups.back() + 1);
        // Letters alone, a space between a word's alternatives: nothing to escape.
        for (const char c : word) {
            query += c == ' ' ? std::string_view("\" OR \"") : std::string_view(&c, 1);
            if (c == ' ') {
                phrases.emplace_back();
                groups.push_back(groups.back());
            } else {
                phrases.back() += c;
            }
        }
        query += "\")";
    }
    return query;
}

using RowRuns = std::vector<std::pair<sqlite3_int64, sqlite3_int64>>;

// The rows of the lengths asked for; with the first letter known (and told by the row ids),
// the rows of that letter alone, a run of them for each length.
RowRuns RunsOf(std::size_t fewest, std::size_t most, char first, bool firstLetters) {
    constexpr std::size_t kMostLengths = 8;
    const std::size_t longest = std::min<std::size_t>(most, kMaxLetters);
    RowRuns runs;
    if (firstLetters && first >= 'A' && first <= 'Z' && fewest <= longest &&
        longest - fewest < kMostLengths) {
        const sqlite3_int64 letter = first - 'A' + 1;
        for (std::size_t length = fewest; length <= longest; ++length) {
            runs.emplace_back(RowId(length, letter, 0), RowId(length, letter + 1, 0) - 1);
        }
    } else {
        runs.emplace_back(RowId(fewest, 0, 0, firstLetters),
                          RowId(longest + 1, 0, 0, firstLetters) - 1);
    }
    return runs;
}

// Each run's first and last row, from ?2 on, as the statements over runs of rows take them.
void BindRuns(sqlite3_stmt* statement, const RowRuns& runs) {
    for (std::size_t run = 0; run < runs.size(); ++run) {
        sqlite3_bind_int64(statement, static_cast<int>(2 + 2 * run), runs[run].first);
        sqlite3_bind_int64(statement, static_cast<int>(3 + 2 * run), runs[run].second);
    }
}

// A query of the full-text table (?1) over runs of rows, giving the columns for each row.
std::string OverRuns(std::size_t runs, const std::string& columns) {
    std::string statement;
    for (std::size_t run = 0; run < runs; ++run) {
        statement += (run == 0 ? "SELECT " : " UNION ALL SELECT ") + columns +
                     " FROM entries WHERE entries MATCH ?1 AND rowid BETWEEN ?" +
                     std::to_string(2 + 2 * run) + " AND ?" + std::to_string(3 + 2 * run);
    }
    return statement;
}

// The search over runs of rows: ?1 the query, then each run's first and last row, then (for the
// earlier layout, which sorts its rows itself) the limit. A word in the definitions weighs twice
// one among the related words (the first column of the earlier layout, the lemma, weighs
// nothing). The score does not depend on the rows asked for, so the runs' rows are ranked
// together.
std::string SearchStatement(std::size_t runs, bool lemmaTable, const char* rank) {
    const std::string statement =
        OverRuns(runs, (lemmaTable ? "rowid, " : "lemma, ") + std::string(rank) +
                           (lemmaTable ? "(entries, 2.0, 1.0) AS score"
                                       : "(entries, 0.0, 2.0, 1.0) AS score"));
    return lemmaTable ? statement
                      : statement + " ORDER BY score LIMIT ?" + std::to_string(2 + 2 * runs);
}

// The rows of a search of the lemma table, read whole, then handed out best first, ties in the
// order they were read (as the database's own sort with a limit keeps them). Sorted here, a
// stretch at a time: the database's sort with a limit inserts every row into a tree of its own,
// and a search most often wants only its first few rows.
class RowsBestFirst {
public:
    // step: the last step's result, SQLITE_DONE when every row was read.
    RowsBestFirst(sqlite3_stmt* search, int& step) {
        while ((step = sqlite3_step(search)) == SQLITE_ROW) {
            m_rows.push_back(
                {sqlite3_column_double(search, 1), m_rows.size(), sqlite3_column_int64(search, 0)});
        }
    }
    // Rows scored already (score, id), in the order a search reads them.
    explicit RowsBestFirst(const std::vector<std::pair<double, sqlite3_int64>>& scored) {
        m_rows.reserve(scored.size());
        for (const auto& [score, row] : scored) {
            m_rows.push_back({score, m_rows.size(), row});
        }
    }
    // The next best row's id and score; false when none is left.
    bool Next(sqlite3_int64& row, double& score) {
        if (m_next == m_rows.size()) {
            return false;
        }
        if (m_next == m_sorted) {
            const std::size_t stretch =
                std::min(m_rows.size() - m_sorted, std::max<std::size_t>(64, m_sorted));
            const auto from = m_rows.begin() + static_cast<std::ptrdiff_t>(m_sorted);
            const auto to = from + static_cast<std::ptrdiff_t>(stretch);
            std::nth_element(from, to - 1, m_rows.end());
            std::sort(from, to);
            m_sorted += stretch;
        }
        row = m_rows[m_next].row;
        score = m_rows[m_next].score;
        ++m_next;
        return true;
    }

private:
    struct Row {
        double score;
        std::size_t read; // the order it was read in
        sqlite3_int64 row;
        bool operator<(const Row& other) const {
            return score != other.score ? score < other.score : read < other.read;
        }
    };
    std::vector<Row> m_rows;
    std::size_t m_sorted = 0; // the rows before it are in their places
    std::size_t m_next = 0;
};

} // namespace

std::vector<ClueIndexHit> ClueIndex::Search(const std::vector<std::string>& words,
                                            std::size_t limit, std::size_t fewest, std::size_t most,
                                            bool every,
                                            const std::function<bool(std::string_view)>& keep,
                                            char first) {
    // Entries read past to find those kept: the ranking has read them all already.
    constexpr std::size_t kMostRead = 20000;
    std::vector<std::string> phrases;
    std::vector<std::size_t> groups;
    const std::string query = MatchQuery(words, every, phrases, groups);
    std::vector<ClueIndexHit> hits;
    if (query.empty()) {
        return hits;
    }
    const RowRuns runs = RunsOf(fewest, most, first, m_firstLetters);
    const std::size_t read = keep ? kMostRead : limit;
    const auto add = [&](std::string_view lemma, double score) {
        if (!keep || keep(lemma)) {
            hits.push_back({std::string(lemma), -score});
        }
    };
    if (!m_rowLengthsRead) {
        ReadRowLengths();
    }
    // The phrases' rows are kept for the searches of one read, no longer.
    if (sqlite3_get_autocommit(m_database) != 0) {
        m_phraseRows.clear();
        m_phraseRuns.clear();
    }
    // Ranked here from each phrase's rows, where the index has the lemma table and ranks with
    // the function of our own; else by the database.
    const bool ranksHere = m_lemmaTable && m_rankFunction == PhraseHitsBm25::kFunction;
    std::optional<Statement> search;
    if (!ranksHere) {
        search.emplace(m_database,
                       SearchStatement(runs.size(), m_lemmaTable, m_rankFunction).c_str(), m_path);
        BindText(search->Get(), 1, query);
        m_rank->SetPhrases(phrases);
        BindRuns(search->Get(), runs);
    }
    int step = SQLITE_ROW;
    if (m_lemmaTable) {
        RowsBestFirst rows = ranksHere ? RowsBestFirst(ScoredRows(phrases, groups, every, runs))
                                       : RowsBestFirst(search->Get(), step);
        step = ranksHere ? SQLITE_DONE : step;
        const Prepared named(*this, "SELECT lemma FROM lemmas WHERE id = ?");
        sqlite3_int64 row = 0;
        double score = 0;
        for (std::size_t taken = 0;
             taken < read && hits.size() < limit && step == SQLITE_DONE && rows.Next(row, score);
             ++taken) {
            add(Lemma(named.Get(), row), score);
        }
    } else {
        sqlite3_bind_int64(search->Get(), static_cast<int>(2 + 2 * runs.size()),
                           static_cast<sqlite3_int64>(read));
        while (hits.size() < limit && (step = sqlite3_step(search->Get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(search->Get(), 0));
            add(text != nullptr ? text : "", sqlite3_column_double(search->Get(), 1));
        }
    }
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        ThrowReadError(m_database, m_path, step);
    }
    return hits;
}

const std::vector<PhraseHitsBm25::PhraseRow>& ClueIndex::PhraseRows(const std::string& phrase,
                                                                    const RowRuns& runs) {
    if (runs != m_phraseRuns) {
        m_phraseRows.clear();
        m_phraseRuns = runs;
    }
    const auto [known, added] = m_phraseRows.try_emplace(phrase);
    if (!added) {
        return known->second;
    }
    const Prepared rows(*this, OverRuns(runs.size(), std::string(PhraseHitsBm25::kRowsFunction) +
                                                         "(entries, 2.0, 1.0)"));
    BindText(rows.Get(), 1, "\"" + phrase + "\"");
    BindRuns(rows.Get(), runs);
    m_rank->CollectRows(phrase, &known->second);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.Get())) == SQLITE_ROW) {
    }
    m_rank->CollectRows({}, nullptr);
    if (step != SQLITE_DONE) {
        m_phraseRows.erase(known);
        ThrowReadError(m_database, m_path, step);
    }
    return known->second;
}

std::vector<std::pair<double, sqlite3_int64>>
ClueIndex::ScoredRows(const std::vector<std::string>& phrases,
                      const std::vector<std::size_t>& groups, bool every, const RowRuns& runs) {
    std::vector<const std::vector<PhraseHitsBm25::PhraseRow>*> lists;
    std::vector<double> idf;
    for (const std::string& phrase : phrases) {
        lists.push_back(&PhraseRows(phrase, runs));
        idf.push_back(m_rank->Idf(phrase));
    }
    const double averageLength = m_rank->AverageLength();
    // The phrases' rows merged in their order, each phrase's part summed in the phrases' order.
    std::vector<std::size_t> at(lists.size(), 0);
    std::vector<double> frequency(lists.size(), 0.0);
    std::vector<char> held(groups.empty() ? 0 : groups.back() + 1);
    std::vector<std::pair<double, sqlite3_int64>> scored;
    for (;;) {
        sqlite3_int64 row = INT64_MAX;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (at[i] < lists[i]->size()) {
                row = std::min(row, (*lists[i])[at[i]].row);
            }
        }
        if (row == INT64_MAX) {
            return scored;
        }
        int length = 0;
        std::ranges::fill(held, char{0});
        for (std::size_t i = 0; i < lists.size(); ++i) {
            frequency[i] = 0.0;
            if (at[i] < lists[i]->size() && (*lists[i])[at[i]].row == row) {
                frequency[i] = (*lists[i])[at[i]].frequency;
                length = (*lists[i])[at[i]].length;
                held[groups[i]] = 1;
                ++at[i];
            }
        }
        if (every && std::ranges::find(held, char{0}) != held.end()) {
            continue;
        }
        double score = 0.0;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (frequency[i] != 0.0) {
                score += PhraseHitsBm25::PhraseScore(idf[i], frequency[i], length, averageLength);
            }
        }
        scored.emplace_back(-1.0 * score, row);
    }
}

std::string_view ClueIndex::Lemma(sqlite3_stmt* name, std::int64_t row) {
    const auto ordinal = static_cast<std::size_t>(row & kOrdinalMask);
    if (ordinal >= m_lemmas.size()) {
        m_lemmas.resize(ordinal + 1);
    }
    KnownLemma& known = m_lemmas[ordinal];
    if (known.row != row) {
        sqlite3_reset(name);
        sqlite3_bind_int64(name, 1, row);
        const int found = sqlite3_step(name);
        if (found != SQLITE_ROW && found != SQLITE_DONE) {
            ThrowReadError(m_database, m_path, found);
        }
        const auto* text = found == SQLITE_ROW
                               ? reinterpret_cast<const char*>(sqlite3_column_text(name, 0))
                               : nullptr;
        const std::string_view lemma = text != nullptr ? text : "";
        known = {row, static_cast<std::uint32_t>(m_lemmaText.size()),
                 static_cast<std::uint32_t>(lemma.size())};
        m_lemmaText += lemma;
    }
    return std::string_view(m_lemmaText).substr(known.at, known.size);
}

std::vector<std::string> ClueIndex::Lemmas(const char* query, std::string_view key) {
    const Prepared find(*this, query);
    BindText(find.Get(), 1, key);
    std::vector<std::string> lemmas;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(find.Get())) == SQLITE_ROW) {
        const auto* lemma = reinterpret_cast<const char*>(sqlite3_column_text(find.Get(), 0));
        lemmas.emplace_back(lemma != nullptr ? lemma : "");
    }
    if (step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    return lemmas;
}

std::vector<std::string> ClueIndex::PhrasesSpelt(std::string_view letters) {
    return Lemmas("SELECT lemma FROM joined WHERE letters = ?", letters);
}

std::vector<std::string> ClueIndex::PhrasesWith(std::string_view word) {
    return Lemmas("SELECT lemma FROM parts WHERE word = ?", word);
}

std::vector<std::string> ClueIndex::SayingTogether(std::string_view lemma, std::size_t most) {
    if (!std::ranges::all_of(lemma, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; })) {
        return {};
    }
    const Prepared find(*this, "SELECT rowid FROM entries WHERE entries MATCH ? LIMIT ?");
    const Prepared named(*this, "SELECT lemma FROM lemmas WHERE id = ?");
    BindText(find.Get(), 1, "definitions : \"" + Spaced(lemma) + '"');
    sqlite3_bind_int64(find.Get(), 2, static_cast<sqlite3_int64>(most));
    std::vector<std::string> lemmas;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(find.Get())) == SQLITE_ROW) {
        lemmas.emplace_back(Lemma(named.Get(), sqlite3_column_int64(find.Get(), 0)));
    }
    if (step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    return lemmas;
}

std::string ClueIndex::Definitions(std::string_view lemma) {
    if (!m_texts) {
        m_texts = HasTable("texts");
    }
    if (!*m_texts) {
        return {};
    }
    const Prepared find(*this, "SELECT definitions FROM texts WHERE lemma = ?");
    BindText(find.Get(), 1, lemma);
    const int step = sqlite3_step(find.Get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    if (step != SQLITE_ROW) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(find.Get(), 0));
    const std::optional<std::string> text =
        Unpacked(std::string_view(bytes != nullptr ? bytes : "",
                                  static_cast<std::size_t>(sqlite3_column_bytes(find.Get(), 0))));
    if (!text) {
        throw LookupError(m_path.string() + " is damaged (a definition's text)");
    }
    return *text;
}

bool ClueIndex::HasTable(const char* name) {
    const Statement table(m_database,
                          "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", m_path);
    BindText(table.Get(), 1, name);
    const int step = sqlite3_step(table.Get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    return step == SQLITE_ROW;
}

void ClueIndex::ReadRowLengths() {
    m_rowLengthsRead = true;
    if (!m_lemmaTable || !HasTable("lengths")) {
        return; // written before there was one
    }
    const Statement lengths(m_database, "SELECT tokens FROM lengths", m_path);
    const int step = sqlite3_step(lengths.Get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    if (step == SQLITE_ROW) {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(lengths.Get(), 0));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(lengths.Get(), 0));
        m_rank->SetRowLengths(bytes != nullptr ? std::vector<std::uint8_t>(bytes, bytes + size)
                                               : std::vector<std::uint8_t>(),
                              kOrdinalMask, kLongRow);
    }
}

bool ClueIndex::IsTaxon(std::string_view lemma) {
    const Prepared find(*this, "SELECT 1 FROM taxa WHERE lemma = ?");
    BindText(find.Get(), 1, TaxonKey(lemma));
    const int step = sqlite3_step(find.Get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        ThrowReadError(m_database, m_path, step);
    }
    return step == SQLITE_ROW;
}

std::filesystem::path ClueIndexBeside(const std::filesystem::path& wordnet) {
    const std::filesystem::path index = wordnet / kClueIndexName;
    std::error_code error;
    return std::filesystem::exists(index, error) ? index : std::filesystem::path();
}
