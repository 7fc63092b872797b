#pragma once

// BM25 over a read-only full-text index, ranked exactly as FTS5's own bm25() ranks, with each
// phrase's count of the rows that hold it, and each row's length, kept from one query to the
// next. bm25() counts them again for every query, walking each phrase's whole list of rows, and
// reads each row's length from its own table: a clue asks dozens of queries of the same few
// words, and that was most of a clue's look-up.

#include <cstdint>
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

    // The other function: clue_phrase_rows(table, weight, ...) adds each row of a query of one
    // phrase to the list CollectRows names, with what the row's score needs, and gives 0.
    static constexpr const char* kRowsFunction = "clue_phrase_rows";
    struct PhraseRow {
        sqlite3_int64 row;
        double frequency; // the phrase's instances in the row, each of its column's weight
        int length;       // the row's tokens
    };
    // Where the rows of the next query of one phrase go (none: the function fails).
    void CollectRows(std::string phrase, std::vector<PhraseRow>* rows) {
        m_collected = std::move(phrase);
        m_rows = rows;
    }
    // bm25()'s IDF of a phrase, and the average row length, once a query of the phrase has
    // collected a row.
    [[nodiscard]] double Idf(const std::string& phrase) const;
    [[nodiscard]] double AverageLength() const { return m_averageLength; }
    // Each row's length in tokens by the row's ordinal (its id's bits of ordinalMask), where
    // the index keeps them; a length of long, or a row past them, is asked of the table.
    void SetRowLengths(std::vector<std::uint8_t> lengths, sqlite3_int64 ordinalMask,
                       std::uint8_t longRow) {
        m_rowLengths = std::move(lengths);
        m_ordinalMask = ordinalMask;
        m_longRow = longRow;
    }
    // One phrase's part of a row's score, as bm25() computes it.
    static double PhraseScore(double idf, double frequency, double length, double averageLength);

private:
    static void Rank(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context,
                     int count, sqlite3_value** values);
    static void Collect(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context,
                        int count, sqlite3_value** values);
    struct QueryData;
    QueryData* DataFor(const Fts5ExtensionApi* api, Fts5Context* fts, int& rc);
    // The row's length in tokens, read once.
    int RowLength(const Fts5ExtensionApi* api, Fts5Context* fts, int& rc);

    std::vector<std::string> m_phrases;
    std::string m_collected;                  // the phrase whose rows are collected
    std::vector<PhraseRow>* m_rows = nullptr; // where they go
    std::vector<double> m_rowFrequency;       // the phrase's, in the row being collected
    sqlite3_int64 m_tableRows = 0;            // the table's rows, once asked
    std::vector<std::uint8_t> m_rowLengths;
    sqlite3_int64 m_ordinalMask = 0;
    std::uint8_t m_longRow = 0;
    double m_averageLength = 0.0;
    std::unordered_map<std::string, sqlite3_int64> m_hits; // rows holding each phrase
    std::unordered_map<sqlite3_int64, int> m_lengths;      // tokens of each row ranked
};
