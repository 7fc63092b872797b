#include "lookup/phrase_hits_bm25.h"

#include <algorithm>
#include <cmath>
#include <memory>

// What one query computes once: the table's average row length and each phrase's IDF.
struct PhraseHitsBm25::QueryData {
    double averageLength = 0.0;
    std::vector<double> idf;
    std::vector<double> frequency; // of each phrase in the row being ranked
};

namespace {

int CountRow(const Fts5ExtensionApi* /*api*/, Fts5Context* /*fts*/, void* count) {
    ++*static_cast<sqlite3_int64*>(count);
    return SQLITE_OK;
}

fts5_api* FullTextApi(sqlite3* database) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool PhraseHitsBm25::Register(sqlite3* database) {
    fts5_api* api = FullTextApi(database);
    return api != nullptr &&
           api->xCreateFunction(api, kFunction, this, &PhraseHitsBm25::Rank, nullptr) == SQLITE_OK;
}

PhraseHitsBm25::QueryData* PhraseHitsBm25::DataFor(const Fts5ExtensionApi* api, Fts5Context* fts,
                                                   int& rc) {
    if (auto* data = static_cast<QueryData*>(api->xGetAuxdata(fts, 0))) {
        return data;
    }
    auto data = std::make_unique<QueryData>();
    const int phrases = api->xPhraseCount(fts);
    const bool named = static_cast<std::size_t>(phrases) == m_phrases.size();
    sqlite3_int64 rows = 0;
    sqlite3_int64 tokens = 0;
    rc = api->xRowCount(fts, &rows);
    if (rc == SQLITE_OK) {
        rc = api->xColumnTotalSize(fts, -1, &tokens);
    }
    if (rc == SQLITE_OK) {
        data->averageLength = static_cast<double>(tokens) / static_cast<double>(rows);
    }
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
        // bm25()'s IDF, floored where a phrase is in more than half the rows.
        double idf = std::log((static_cast<double>(rows) - static_cast<double>(hits) + 0.5) /
                              (static_cast<double>(hits) + 0.5));
        if (idf <= 0.0) {
            idf = 1e-6;
        }
        data->idf.push_back(idf);
    }
    if (rc != SQLITE_OK) {
        return nullptr;
    }
    data->frequency.assign(data->idf.size(), 0.0);
    QueryData* kept = data.release();
    rc = api->xSetAuxdata(fts, kept, [](void* gone) { delete static_cast<QueryData*>(gone); });
    return rc == SQLITE_OK ? kept : nullptr;
}

void PhraseHitsBm25::Rank(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context,
                          int count, sqlite3_value** values) {
    // bm25()'s constants and its order of operations, so that the scores are the same.
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;
    int rc = SQLITE_OK;
    auto* self = static_cast<PhraseHitsBm25*>(api->xUserData(fts));
    QueryData* data = self->DataFor(api, fts, rc);
    if (rc == SQLITE_OK && data == nullptr) {
        rc = SQLITE_NOMEM;
    }
    int instances = 0;
    if (rc == SQLITE_OK) {
        std::fill(data->frequency.begin(), data->frequency.end(), 0.0);
        rc = api->xInstCount(fts, &instances);
    }
    for (int i = 0; rc == SQLITE_OK && i < instances; ++i) {
        int phrase = 0;
        int column = 0;
        int offset = 0;
        rc = api->xInst(fts, i, &phrase, &column, &offset);
        if (rc == SQLITE_OK) {
            const double weight = count > column ? sqlite3_value_double(values[column]) : 1.0;
            data->frequency[static_cast<std::size_t>(phrase)] += weight;
        }
    }
    double length = 0.0;
    if (rc == SQLITE_OK) {
        // A row's length never changes either.
        const sqlite3_int64 row = api->xRowid(fts);
        const auto known = self->m_lengths.find(row);
        int tokens = 0;
        if (known != self->m_lengths.end()) {
            tokens = known->second;
        } else if (rc = api->xColumnSize(fts, -1, &tokens); rc == SQLITE_OK) {
            self->m_lengths.emplace(row, tokens);
        }
        length = static_cast<double>(tokens);
    }
    double score = 0.0;
    for (std::size_t i = 0; rc == SQLITE_OK && i < data->idf.size(); ++i) {
        const double f = data->frequency[i];
        score += data->idf[i] *
                 ((f * (k1 + 1.0)) / (f + k1 * (1 - b + b * length / data->averageLength)));
    }
    if (rc == SQLITE_OK) {
        sqlite3_result_double(context, -1.0 * score);
    } else {
        sqlite3_result_error_code(context, rc);
    }
}
