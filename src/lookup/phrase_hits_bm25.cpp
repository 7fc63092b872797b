/*
 * Two FTS5 auxiliary functions share one PhraseHitsBm25 as their user data. Rank scores every row
 * of a query with bm25()'s formula. Collect hands each row of a one-phrase query to the caller's
 * list, which the caller then scores with PhraseScore, Idf and AverageLength. Both read and fill
 * the same caches, the per-phrase row counts in m_hits and the row lengths, which last as long as
 * the object, so they hold only while the table does not change. Register runs on the connection
 * first, and SetPhrases or CollectRows goes before each query that the caches should serve.
 */
#include "lookup/phrase_hits_bm25.h"

#include <algorithm>
#include <cmath>
#include <memory>

// What one query computes once: the table's average row length and each phrase's IDF.
struct PhraseHitsBm25::QueryData {
    double averageLength = 0.0;
    std::vector<double> idf;
    // Reused for every row of the query, and zeroed by Rank before each one.
    std::vector<double> frequency; // of each phrase in the row being ranked
};

namespace {

int CountRow(const Fts5ExtensionApi* /*api*/, Fts5Context* /*fts*/, void* count) {
    // xQueryPhrase calls this once per row holding the phrase, so the counter ends as the phrase's
    // row count.
    ++*static_cast<sqlite3_int64*>(count);
    return SQLITE_OK;
}

fts5_api* FullTextApi(sqlite3* database) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Selecting fts5(?1) with a pointer bound as fts5_api_ptr makes FTS5 write its API into api;
    // where FTS5 is absent, preparing fails and api stays null.
    if (sqlite3_prepare_v2(database, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

// bm25()'s IDF, floored where a phrase is in more than half the rows.
double IdfOf(sqlite3_int64 rows, sqlite3_int64 hits) {
    // With 100 rows, a phrase in 10 gives log(90.5/10.5) ≈ 2.154; a phrase in 60 gives a negative
    // log, which becomes 1e-6, so a common phrase still adds a little.
    double idf = std::log((static_cast<double>(rows) - static_cast<double>(hits) + 0.5) /
                          (static_cast<double>(hits) + 0.5));
    return idf <= 0.0 ? 1e-6 : idf;
}

// The table's rows and their average length in tokens.
int TableFigures(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_int64& rows,
                 double& averageLength) {
    sqlite3_int64 tokens = 0;
    // Column -1 sums the tokens of all columns across the table.
    int rc = api->xRowCount(fts, &rows);
    if (rc == SQLITE_OK) {
        rc = api->xColumnTotalSize(fts, -1, &tokens);
    }
    if (rc == SQLITE_OK) {
        averageLength = static_cast<double>(tokens) / static_cast<double>(rows);
    }
    return rc;
}

// Each instance of a query's phrases in the row, weighted by its column's weight (1 where none
// is given): what each phrase adds up to goes to its place in frequency.
int AddInstances(const Fts5ExtensionApi* api, Fts5Context* fts, int count, sqlite3_value** values,
                 std::vector<double>& frequency) {
    int instances = 0;
    int rc = api->xInstCount(fts, &instances);
    for (int i = 0; rc == SQLITE_OK && i < instances; ++i) {
        int phrase = 0;
        int column = 0;
        int offset = 0;
        rc = api->xInst(fts, i, &phrase, &column, &offset);
        if (rc == SQLITE_OK) {
            // Weights follow the columns in order, and a column past the given weights counts 1:
            // clue_bm25(t, 2.0) over two columns adds 2 for an instance in column 0 and 1 for one
            // in column 1.
            const double weight = count > column ? sqlite3_value_double(values[column]) : 1.0;
            frequency[static_cast<std::size_t>(phrase)] += weight;
        }
    }
    return rc;
}

} // namespace

bool PhraseHitsBm25::Register(sqlite3* database) {
    fts5_api* api = FullTextApi(database);
    // The object is both functions' user data and no destructor is given, so it must outlive the
    // connection's use of them.
    return api != nullptr &&
           api->xCreateFunction(api, kFunction, this, &PhraseHitsBm25::Rank, nullptr) ==
               SQLITE_OK &&
           api->xCreateFunction(api, kRowsFunction, this, &PhraseHitsBm25::Collect, nullptr) ==
               SQLITE_OK;
}

double PhraseHitsBm25::Idf(const std::string& phrase) const {
    const auto known = m_hits.find(phrase);
    // An unknown phrase counts as held by no row; before any row is collected m_tableRows is 0,
    // and the IDF is log(0.5/0.5) = 0, floored to 1e-6.
    return IdfOf(m_tableRows, known != m_hits.end() ? known->second : 0);
}

double PhraseHitsBm25::PhraseScore(double idf, double frequency, double length,
                                   double averageLength) {
    // bm25()'s constants and its order of operations, so that the scores are the same.
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;
    // With IDF 2, frequency 1 and a row of average length: 2 × 2.2 / (1 + 1.2) = 2.
    return idf *
           ((frequency * (k1 + 1.0)) / (frequency + k1 * (1 - b + b * length / averageLength)));
}

int PhraseHitsBm25::RowLength(const Fts5ExtensionApi* api, Fts5Context* fts, int& rc) {
    // A row's length never changes.
    const sqlite3_int64 row = api->xRowid(fts);
    // The index's own lengths come first, found by the row id's ordinal bits; m_longRow marks a
    // length too long to store there.
    if (const auto ordinal = static_cast<std::size_t>(row & m_ordinalMask);
        ordinal < m_rowLengths.size() && m_rowLengths[ordinal] != m_longRow) {
        return m_rowLengths[ordinal];
    }
    if (const auto known = m_lengths.find(row); known != m_lengths.end()) {
        return known->second;
    }
    int tokens = 0;
    // Only a successful read is cached; rc passes a failed one back to the caller.
    if (rc = api->xColumnSize(fts, -1, &tokens); rc == SQLITE_OK) {
        m_lengths.emplace(row, tokens);
    }
    return tokens;
}

void PhraseHitsBm25::Collect(const Fts5ExtensionApi* api, Fts5Context* fts,
                             sqlite3_context* context, int count, sqlite3_value** values) {
    auto* self = static_cast<PhraseHitsBm25*>(api->xUserData(fts));
    // Collect needs a list from CollectRows and a query of exactly one phrase; anything else fails
    // with SQLITE_MISUSE.
    int rc = self->m_rows != nullptr && api->xPhraseCount(fts) == 1 ? SQLITE_OK : SQLITE_MISUSE;
    // The table's figures are read on the first collected row and kept for the object's life.
    if (rc == SQLITE_OK && self->m_tableRows == 0) {
        rc = TableFigures(api, fts, self->m_tableRows, self->m_averageLength);
    }
    // The row count is cached under the phrase's text, so Rank's queries of the same phrase reuse
    // it, and Rank's counts serve Collect the same way.
    if (rc == SQLITE_OK && !self->m_hits.contains(self->m_collected)) {
        sqlite3_int64 hits = 0;
        rc = api->xQueryPhrase(fts, 0, &hits, CountRow);
        if (rc == SQLITE_OK) {
            self->m_hits.emplace(self->m_collected, hits);
        }
    }
    std::vector<double>& frequency = self->m_rowFrequency;
    // One slot for the single phrase, reset for each row.
    frequency.assign(1, 0.0);
    if (rc == SQLITE_OK) {
        rc = AddInstances(api, fts, count, values, frequency);
    }
    const int length = rc == SQLITE_OK ? self->RowLength(api, fts, rc) : 0;
    if (rc == SQLITE_OK) {
        // The SQL value 0 carries nothing; the row id, its weighted frequency and its length go to
        // the caller's list.
        self->m_rows->push_back({api->xRowid(fts), frequency.front(), length});
        sqlite3_result_int(context, 0);
    } else {
        sqlite3_result_error_code(context, rc);
    }
}

PhraseHitsBm25::QueryData* PhraseHitsBm25::DataFor(const Fts5ExtensionApi* api, Fts5Context* fts,
                                                   int& rc) {
    // FTS5 keeps this data for the query, so phrase counts and IDFs are worked out on its first
    // row only.
    if (auto* data = static_cast<QueryData*>(api->xGetAuxdata(fts, 0))) {
        return data;
    }
    auto data = std::make_unique<QueryData>();
    const int phrases = api->xPhraseCount(fts);
    // The cache is used only when the query has as many phrases as SetPhrases gave, taken as those
    // phrases in that order; otherwise each phrase is counted by a walk of its rows and nothing is
    // kept.
    const bool named = static_cast<std::size_t>(phrases) == m_phrases.size();
    sqlite3_int64 rows = 0;
    rc = TableFigures(api, fts, rows, data->averageLength);
    for (int i = 0; rc == SQLITE_OK && i < phrases; ++i) {
        sqlite3_int64 hits = 0;
        const auto known =
            named ? m_hits.find(m_phrases[static_cast<std::size_t>(i)]) : m_hits.end();
        if (known != m_hits.end()) {
            hits = known->second;
        } else {
            rc = api->xQueryPhrase(fts, i, &hits, CountRow);
            if (rc == SQLITE_OK && named) {
                m_hits.emplace(m_phrases[static_cast<std::size_t>(i)], hits);
            }
        }
        data->idf.push_back(IdfOf(rows, hits));
    }
    // On failure the unique_ptr frees the data here.
    if (rc != SQLITE_OK) {
        return nullptr;
    }
    data->frequency.assign(data->idf.size(), 0.0);
    QueryData* kept = data.release();
    // From here FTS5 holds the data and deletes it with the query.
    rc = api->xSetAuxdata(fts, kept, [](void* gone) { delete static_cast<QueryData*>(gone); });
    return rc == SQLITE_OK ? kept : nullptr;
}

void PhraseHitsBm25::Rank(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context,
                          int count, sqlite3_value** values) {
    int rc = SQLITE_OK;
    auto* self = static_cast<PhraseHitsBm25*>(api->xUserData(fts));
    QueryData* data = self->DataFor(api, fts, rc);
    // No data and no error is reported as out of memory.
    if (rc == SQLITE_OK && data == nullptr) {
        rc = SQLITE_NOMEM;
    }
    if (rc == SQLITE_OK) {
        // Zeroed for each row, since the query's data outlives the row.
        std::fill(data->frequency.begin(), data->frequency.end(), 0.0);
        rc = AddInstances(api, fts, count, values, data->frequency);
    }
    const double length = rc == SQLITE_OK ? self->RowLength(api, fts, rc) : 0.0;
    double score = 0.0;
    for (std::size_t i = 0; rc == SQLITE_OK && i < data->idf.size(); ++i) {
        score += PhraseScore(data->idf[i], data->frequency[i], length, data->averageLength);
    }
    if (rc == SQLITE_OK) {
        // Negated as bm25() is, so an ascending ORDER BY puts the best rows first.
        sqlite3_result_double(context, -1.0 * score);
    } else {
        sqlite3_result_error_code(context, rc);
    }
}
