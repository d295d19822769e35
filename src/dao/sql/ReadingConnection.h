#pragma once

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

class Sql;

/// A connection of its own to the store's file, only to read, for reads that run side by side on threads of
/// their own: the store's shared connection serves one thread. It sees what has been committed.
class ReadingConnection
{
public:
    /// Throws `StoreError` when the file cannot be opened.
    ReadingConnection();
    ReadingConnection(const ReadingConnection &) = delete;
    ReadingConnection &operator=(const ReadingConnection &) = delete;
    ~ReadingConnection();

    /// Runs the statement to its end and gives each row it reads to `read`.
    void forEachRow(const Sql &statement, const std::function<void(sqlite3_stmt *)> &read);

private:
    sqlite3 *m_connection = nullptr;
};

} // namespace dao
