#include "dao/Transaction.h"

#include "dao/GlobalDAO.h"
#include "dao/StoreError.h"
#include "dao/sql/Sql.h"

#include <sqlite3.h>

namespace dao {
namespace {

thread_local int openTransactions = 0; ///< Of this thread's connection.

} // namespace

Transaction::Transaction() : m_outermost(openTransactions == 0)
{
    Sql(m_outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested").run();
    ++openTransactions;
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    --openTransactions;
    try {
        Sql(m_outermost ? "ROLLBACK" : "ROLLBACK TO nested").run();
        if (!m_outermost)
            Sql("RELEASE nested").run();
    } catch (const StoreError &) {
        // After some failures, a full disk among them, SQLite has rolled back by itself.
    }
}

void Transaction::commit()
{
    Sql(m_outermost ? "COMMIT" : "RELEASE nested").run();
    --openTransactions;
    m_committed = true;
}

void Transaction::writeOut()
{
    sqlite3 *connection = GlobalDAO::sqlConnection();
    if (const int status = sqlite3_db_cacheflush(connection); status != SQLITE_OK)
        throw StoreError(sqlite3_errstr(status), StoreError::causeOf(status));
}

} // namespace dao
