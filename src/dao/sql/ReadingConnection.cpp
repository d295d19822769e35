#include "dao/sql/ReadingConnection.h"

#include "dao/GlobalDAO.h"
#include "dao/StoreError.h"
#include "dao/sql/NativeStatement.h"
#include "dao/sql/Sql.h"

#include <sqlite3.h>

namespace dao {

ReadingConnection::ReadingConnection()
{
    const int status = sqlite3_open_v2(GlobalDAO::databasePath().toUtf8().constData(), &m_connection,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (status != SQLITE_OK) {
        const StoreError error(sqlite3_errmsg(m_connection), StoreError::causeOf(status));
        sqlite3_close(m_connection);
        throw error;
    }
    // As long as the shared connection waits for a lock.
    constexpr int lockWait = 5000;
    sqlite3_busy_timeout(m_connection, lockWait);
}

ReadingConnection::~ReadingConnection()
{
    sqlite3_close(m_connection);
}

void ReadingConnection::forEachRow(const Sql &statement, const std::function<void(sqlite3_stmt *)> &read)
{
    NativeStatement native(m_connection, statement.statement());
    native.bind(statement.values());
    native.run(read);
}

} // namespace dao
