#pragma once

// BM25 over a read-only full-text index, ranked exactly as FTS5's own bm25() ranks, with each
// phrase's count of the rows that hold it, and each row's length, kept from one query to the
// next. bm25() counts them again for every query, walking each phrase's whole list of rows, and
// reads each row's length from its own table: a clue asks dozens of queries of the same few
// words, and that was most of a clue's look-up.

#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

class PhraseHitsBm25 {
public:
    // The SQL function's name: clue_bm25(table, weight, ...), as bm25(table, weight, ...).
    static constexpr const char* kFunction = "clue_bm25";

    // Makes the function known to the connection; false when its full-text module offers no
    // way to (the caller then ranks with bm25()).
    bool Register(sqlite3* database);
    // The phrases of the query about to run, in the order its expression names them. A query
    // whose phrases are not these is ranked as bm25() ranks it, nothing kept.
    void SetPhrases(std::vector<std::string> phrases) { m_phrases = std::move(phrases); }

private:
    static void Rank(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context,
                     int count, sqlite3_value** values);
    struct QueryData;
    QueryData* DataFor(const Fts5ExtensionApi* api, Fts5Context* fts, int& rc);

    std::vector<std::string> m_phrases;
    std::unordered_map<std::string, sqlite3_int64> m_hits; // rows holding each phrase
    std::unordered_map<sqlite3_int64, int> m_lengths;      // tokens of each row ranked
};
