#include "dao/sql/Connection.h"

#include "dao/StoreError.h"

#include <sqlite3.h>

namespace dao {

sqlite3 *openConnection(const QString &path, Access access)
{
    // Each connection serves one thread at a time, so SQLite need not lock it for each call.
    const int mode =
        (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    sqlite3 *connection = nullptr;
    const int status = sqlite3_open_v2(path.toUtf8().constData(), &connection, mode, nullptr);
    if (status != SQLITE_OK) {
        const StoreError error(connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : path,
                               StoreError::causeOf(status));
        sqlite3_close_v2(connection);
        throw error;
    }
    // A failure then says what went wrong, a full disk or a damaged file, and not only that the step failed.
    sqlite3_extended_result_codes(connection, 1);
    // Another connection, such as one that reads on a thread of its own, may hold the lock for a moment.
    constexpr int lockWait = 5000;
    sqlite3_busy_timeout(connection, lockWait);
    return connection;
}

} // namespace dao
