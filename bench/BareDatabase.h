#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace bench {

/// The file of the store in use, through SQLite's C interface alone: the floor of every read and write.
class BareDatabase
{
public:
    /// Values that are ready to be bound, so that inserting them costs no conversion.
    using Row = std::vector<std::shared_ptr<sqlite3_value>>;

    BareDatabase();

    /// Fetches every value of every row and keeps none. Gives the number of rows.
    size_t read(const std::string &query);
    std::vector<Row> copy(const std::string &query);
    /// Inserts or replaces whole rows, in one transaction and with one prepared statement.
    void insert(const std::string &table, std::span<const Row> rows);

private:
    std::shared_ptr<sqlite3_stmt> prepare(const std::string &statement);
    /// False when there are no more rows.
    bool step(sqlite3_stmt *statement);
    void check(bool succeeded);

    std::shared_ptr<sqlite3> m_database;
};

} // namespace bench
