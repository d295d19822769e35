/*
 * Runs plain SQL on the store's file through SQLite's C calls, giving other benchmarks a floor to
 * compare with. Every query goes through `prepare`, which compiles it, and `step`, which advances
 * it row by row; both hand their result codes to `check`, which turns a failure into an exception.
 * The statements are local to each call, so they are finalized before the connection they belong
 * to closes.
 */
#include "BareDatabase.h"

#include "dao/GlobalDAO.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace bench {

BareDatabase::BareDatabase()
{
    // Opened as the store opens it: without a mutex around every call, and with the same cache.
    sqlite3 *database = nullptr;
    const int result = sqlite3_open_v2(qUtf8Printable(dao::GlobalDAO::databasePath()), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is owned before the result is checked, so that it is closed even when opening
    // failed, and so that `check` can read the error message from it.
    m_database.reset(database, sqlite3_close);
    check(result == SQLITE_OK);
    // A negative cache_size counts in kibibytes, a positive one in pages.
    read("PRAGMA cache_size = -" + std::to_string(dao::GlobalDAO::cacheKilobytes));
}

size_t BareDatabase::read(const std::string &query)
{
    const auto prepared = prepare(query);
    sqlite3_stmt *statement = prepared.get();
    const int columns = sqlite3_column_count(statement);
    size_t rows = 0;
    for (; step(statement); ++rows) {
        for (int column = 0; column < columns; ++column) {
            // Text is fetched as text and everything else as a double, integers included.
            // DoNotOptimize keeps the compiler from dropping a fetch whose result nobody uses.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        }
    }
    return rows;
}

std::vector<BareDatabase::Row> BareDatabase::copy(const std::string &query)
{
    std::vector<Row> rows;
    for (const auto statement = prepare(query); step(statement.get());) {
        Row &row = rows.emplace_back();
        // A column's value belongs to the statement and lasts only until the next step, so each is
        // duplicated, and freed with the last row that shares it.
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            row.emplace_back(sqlite3_value_dup(sqlite3_column_value(statement.get(), column)),
                             sqlite3_value_free);
    }
    return rows;
}

void BareDatabase::insert(const std::string &table, std::span<const Row> rows)
{
    // One mark for each column of the first row, so there must be at least one row, and all must
    // be equally wide: three columns give "?,?,?".
    std::string marks = "?";
    for (size_t column = 1; column < rows.front().size(); ++column)
        marks += ",?";
    const auto statement = prepare("INSERT OR REPLACE INTO " + table + " VALUES (" + marks + ")");

    read("BEGIN");
    for (const Row &row : rows) {
        // SQLite numbers parameters from 1, while the row counts from 0.
        for (int column = 0; column < std::ssize(row); ++column)
            sqlite3_bind_value(statement.get(), column + 1, row[column].get());
        step(statement.get());
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(statement.get());
    }
    read("COMMIT");
}

std::shared_ptr<sqlite3_stmt> BareDatabase::prepare(const std::string &statement)
{
    sqlite3_stmt *prepared = nullptr;
    check(sqlite3_prepare_v2(m_database.get(), statement.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
    return {prepared, sqlite3_finalize};
}

bool BareDatabase::step(sqlite3_stmt *statement)
{
    const int result = sqlite3_step(statement);
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

void BareDatabase::check(bool succeeded)
{
    // The message is that of the connection's latest call, so `check` has to follow the call it
    // judges directly.
    if (!succeeded)
        throw std::runtime_error(sqlite3_errmsg(m_database.get()));
}

} // namespace bench
