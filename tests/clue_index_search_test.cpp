// The reverse dictionary's search: ranked exactly as FTS5's bm25() ranks, however many queries
// came before, and the first letter known passing over only entries that could not be kept.

#include "cli_fixture.h"
#include "lookup/clue_index.h"
#include "lookup/phrase_hits_bm25.h"
#include "wordnet_fixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

class Bm25Table : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &m_database), SQLITE_OK);
        ASSERT_TRUE(m_rank.Register(m_database));
        Execute("CREATE VIRTUAL TABLE t USING fts5(definitions, words, "
                "tokenize='porter unicode61')");
        const char* rows[][2] = {
            {"a small domesticated feline", "cat kitty puss"},
            {"a large wild feline of africa", "lion king of beasts"},
            {"the capital of france", "paris city of light"},
            {"a barking domesticated mammal", "dog hound"},
            {"to charge with an offence", "accuse indict charge"},
            {"an electric charge stored", "battery cell"},
            {"a small explosive charge that fails", "damp squib dud"},
            {"mammal", "beast"},
        };
        for (const auto& row : rows) {
            Execute("INSERT INTO t(definitions, words) VALUES ('" + std::string(row[0]) + "', '" +
                    row[1] + "')");
        }
    }
    void TearDown() override { sqlite3_close(m_database); }

    void Execute(const std::string& sql) const {
        ASSERT_EQ(sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql;
    }
    // Each row the query matches, with bm25()'s score and ours.
    std::map<sqlite3_int64, std::pair<double, double>> Scores(const std::string& query) const {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_database,
                                     "SELECT rowid, bm25(t, 2.0, 1.0), clue_bm25(t, 2.0, 1.0) "
                                     "FROM t WHERE t MATCH ?",
                                     -1, &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, query.c_str(), -1, SQLITE_TRANSIENT);
        std::map<sqlite3_int64, std::pair<double, double>> scores;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            scores[sqlite3_column_int64(statement, 0)] = {sqlite3_column_double(statement, 1),
                                                          sqlite3_column_double(statement, 2)};
        }
        sqlite3_finalize(statement);
        return scores;
    }

    sqlite3* m_database = nullptr;
    PhraseHitsBm25 m_rank;
};

TEST_F(Bm25Table, ScoresAreBm25sWhateverCameBefore) {
    const struct {
        const char* query;
        std::vector<std::string> phrases;
    } queries[] = {
        {R"(("charge") OR ("damp") OR ("squib"))", {"charge", "damp", "squib"}},
        {R"(("feline") OR ("mammal" OR "beast"))", {"feline", "mammal", "beast"}},
        // The same phrases again, in another order and with others: their counts are kept.
        {R"(("squib") OR ("charge") OR ("small"))", {"squib", "charge", "small"}},
        {R"(("domesticated") AND ("mammal"))", {"domesticated", "mammal"}},
        // Phrases not as said: ranked without what was kept, and nothing kept of them.
        {R"(("feline") OR ("france"))", {"feline"}},
        {R"(("feline") OR ("france"))", {"feline", "france"}},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [query, phrases] : queries) {
            m_rank.SetPhrases(phrases);
            const auto scores = Scores(query);
            ASSERT_FALSE(scores.empty()) << query;
            for (const auto& [row, score] : scores) {
                EXPECT_EQ(score.first, score.second) << query << ", row " << row;
            }
        }
    }
}

class FirstLetterSearch : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        const std::filesystem::path wordnet = m_directory / "wordnet";
        std::filesystem::create_directory(wordnet);
        WriteSmallWordNet(wordnet);
        m_index = m_directory / "clues.sqlite";
        ClueIndex::Build(wordnet, m_index);
    }
    std::filesystem::path m_index;
};

TEST_F(FirstLetterSearch, GivesWhatTheWholeSearchKeeps) {
    ClueIndex index(m_index);
    const std::vector<std::vector<std::string>> searches = {
        {"mammal"}, {"feline", "capital"}, {"capital france"}, {"flesh", "barking", "mammal"}};
    for (const std::vector<std::string>& words : searches) {
        for (char first = 'A'; first <= 'Z'; ++first) {
            const auto keep = [first](std::string_view lemma) {
                return !lemma.empty() && (lemma.front() == first || lemma.front() == first + 32);
            };
            for (const std::pair<std::size_t, std::size_t> lengths :
                 {std::pair{3, 3}, std::pair{5, 6}, std::pair{1, 20}}) {
                const std::size_t fewest = lengths.first;
                const std::size_t most = lengths.second;
                const auto hits = [&](char known) {
                    std::vector<std::string> lemmas;
                    for (const ClueIndexHit& hit :
                         index.Search(words, 10, fewest, most, false, keep, known)) {
                        lemmas.push_back(hit.lemma);
                    }
                    return lemmas;
                };
                EXPECT_EQ(hits(first), hits(0)) << words.front() << " " << first << fewest;
            }
        }
    }
    // The searches find something to compare.
    EXPECT_FALSE(index.Search({"mammal"}, 10, 3, 3, false, {}, 'D').empty());
}

// Many entries that tie: the search's own sort hands them out as the database's sort of the same
// rows does, best first and ties in row order, however many are passed over.
class ManyEntriesSearch : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        const std::filesystem::path wordnet = m_directory / "wordnet";
        std::filesystem::create_directory(wordnet);
        std::vector<FixtureSynset> synsets;
        std::map<std::string, std::vector<int>> index;
        const char* glosses[] = {"a small mammal", "a mammal that barks", "small and quiet",
                                 "a quiet small mammal of the woods", "barks at night"};
        // Two rows longer than a byte counts, one longer than 127 tokens.
        std::string longer = "a small mammal";
        std::string longest = "a small quiet mammal";
        for (int i = 0; i < 150; ++i) {
            longer += " tail";
            longest += " tail whisker";
        }
        for (int i = 0; i < 302; ++i) {
            std::string lemma;
            for (int n = i + 26; n > 0; n /= 26) {
                lemma += static_cast<char>('a' + n % 26);
            }
            synsets.push_back({lemma + " 0",
                               1,
                               {},
                               i == 300   ? longer
                               : i == 301 ? longest
                                          : glosses[i % 5]});
            index[lemma] = {i};
        }
        WriteWordNet(wordnet, 'n', synsets, index);
        for (const char* name :
             {"index.adj", "data.adj", "index.verb", "data.verb", "index.adv", "data.adv"}) {
            std::ofstream(wordnet / name);
        }
        m_index = m_directory / "clues.sqlite";
        ClueIndex::Build(wordnet, m_index);
    }
    // The lemmas the database's own sort gives for a query, each with bm25()'s score as the
    // search gives it (the higher, the better).
    std::vector<std::pair<std::string, double>> Sorted(const std::string& query) const {
        sqlite3* database = nullptr;
        EXPECT_EQ(sqlite3_open_v2(m_index.c_str(), &database, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database,
                                     "SELECT lemma, bm25(entries, 2.0, 1.0) FROM entries "
                                     "JOIN lemmas ON id = entries.rowid "
                                     "WHERE entries MATCH ? "
                                     "ORDER BY bm25(entries, 2.0, 1.0), entries.rowid",
                                     -1, &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, query.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::pair<std::string, double>> lemmas;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            lemmas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                -sqlite3_column_double(statement, 1));
        }
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return lemmas;
    }
    // The searches give what the database's own sort gives, scores and all.
    void ExpectTheDatabasesOrder() const;
    std::filesystem::path m_index;
};

// Each with bm25()'s very score: the search ranks a word's rows read once for all its searches,
// their lengths read from the index's table of them, or from the full-text table's own where an
// index written before has none.
TEST_F(ManyEntriesSearch, HandsOutTheRowsAsTheDatabaseSortsThem) {
    for (const bool lengths : {true, false}) {
        if (!lengths) {
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(m_index.c_str(), &database), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(database, "DROP TABLE lengths", nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(database);
        }
        ExpectTheDatabasesOrder();
    }
}

// A search or look-up made while a search hands out its hits (from its keep) leaves that search's
// statements and rows as they were, and they serve the searches after it.
TEST_F(ManyEntriesSearch, HandsOutTheSameHitsWhileOtherLookUpsAreMade) {
    ClueIndex index(m_index);
    const auto lemmas = [&](const std::function<bool(std::string_view)>& keep) {
        std::vector<std::string> found;
        for (const ClueIndexHit& hit :
             index.Search({"small", "mammal"}, 70, 0, SIZE_MAX, false, keep)) {
            found.push_back(hit.lemma);
        }
        return found;
    };
    const std::vector<std::string> alone = lemmas({});
    ASSERT_EQ(alone.size(), 70U);
    std::size_t nested = 0;
    const auto lookUps = [&](std::string_view lemma) {
        nested += index.Search({"small", "quiet"}, 3, 2, 4).size();
        nested += index.Search({"mammal"}, 2).size();
        EXPECT_FALSE(index.IsTaxon(lemma));
        return true;
    };
    EXPECT_EQ(lemmas(lookUps), alone);
    {
        const ClueIndex::Reading reading(&index);
        EXPECT_EQ(lemmas(lookUps), alone);
    }
    EXPECT_GT(nested, 0U);
    EXPECT_EQ(lemmas({}), alone);
}

void ManyEntriesSearch::ExpectTheDatabasesOrder() const {
    ClueIndex index(m_index);
    const ClueIndex::Reading reading(&index);
    const struct {
        std::vector<std::string> words;
        bool every;
        const char* query;
    } searches[] = {
        {{"small", "mammal"}, false, "(\"small\") OR (\"mammal\")"},
        {{"quiet", "barks"}, false, "(\"quiet\") OR (\"barks\")"},
        // A word with its alternatives, and a word twice.
        {{"quiet night", "small", "small"},
         false,
         "(\"quiet\" OR \"night\") OR (\"small\") OR (\"small\")"},
        // Every word, of one alternative or another.
        {{"small", "mammal barks"}, true, "(\"small\") AND (\"mammal\" OR \"barks\")"},
    };
    for (const auto& search : searches) {
        const std::vector<std::pair<std::string, double>> sorted = Sorted(search.query);
        ASSERT_GT(sorted.size(), 50U) << search.query;
        // Kept: every one, or those with a b, which most of the first stretch of rows lack.
        for (const bool all : {true, false}) {
            const auto keep = [all](std::string_view lemma) {
                return all || lemma.find('b') != std::string_view::npos;
            };
            for (const std::size_t limit : {5, 70, 1000}) {
                std::vector<std::pair<std::string, double>> expected;
                for (const auto& entry : sorted) {
                    if (expected.size() < limit && keep(entry.first)) {
                        expected.push_back(entry);
                    }
                }
                std::vector<std::pair<std::string, double>> lemmas;
                for (const ClueIndexHit& hit :
                     index.Search(search.words, limit, 0, SIZE_MAX, search.every, keep)) {
                    lemmas.emplace_back(hit.lemma, hit.score);
                }
                EXPECT_EQ(lemmas, expected) << search.query << ' ' << all << ' ' << limit;
            }
        }
    }
}

} // namespace
